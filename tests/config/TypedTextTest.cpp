/*
 * Checks the rules for text that players type: masking of keywords, trimming and counting, which
 * names and chat messages are accepted, and how dates are read and written. Most cases are tables
 * of inputs beside the expected answers and call free functions without any game files. Special
 * characters are written as escapes, so that they can be seen in the source. The date case changes
 * the time zone of the whole process and therefore runs its checks in a child process.
 */
#include <cstdlib>
#include <ctime>

#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

TEST(KeywordFilter, MasksWordsByTheRulesOfTheirScript) {
    // Two keywords start alike, so that the longer has to win, and the last is empty, which must
    // match nothing.
    const KeywordFilter keywords({"外挂", "外挂商", "SCAM", "555", "вор", ""});
    // A masked word gets one asterisk for each byte, so the two Chinese characters of 外挂 become
    // six. SCAM stays when a Latin letter touches it, but not beside a digit or a Chinese
    // character. A Cyrillic letter after вор spares it in ворота, while one before it in двор does
    // not. In 155555 the search goes on behind the masked 555, and the 55 left over is too short.
    const std::pair<std::string, std::string> lines[] = {
        {"hello", "hello"},
        {"他用外挂了", "他用******了"},
        {"外挂商", "*********"},
        {"SCAM", "****"},
        {"SCAMPI SCAM!", "SCAMPI ****!"},
        {"aSCAM scam", "aSCAM scam"},
        {"1SCAM好", "1****好"},
        {"155555", "1***55"},
        {"ворота", "ворота"},
        {"двор", "д******"},
    };
    for (const auto& [typed, shown] : lines)
        EXPECT_EQ(keywords.filter(typed), (FilteredText{shown, typed != shown})) << typed;
}

TEST_F(ShippedTables, KnowKeywordsAndAvatars) {
    const auto& players = tables.get<PlayerLT>();
    EXPECT_EQ(players.CheckLeachKeyWord("a SCAM").text, "a ****");
    EXPECT_EQ(players.GetIcon(6), "80000.png");
    // 24 lies beyond the Index of the last icon, 23, and still gets a picture.
    EXPECT_EQ(players.GetIcon(24), "player_avatar_10000.png");
    EXPECT_EQ(players.GetAllIcon().back().Index, 23);
}

TEST(TextRules, JudgeTypedText) {
    // The flag tells whether anything was cut off. White space at the front stays and leaves the
    // flag false.
    EXPECT_EQ(trimStr(" Rowan"), (TrimmedText{false, " Rowan"}));
    EXPECT_EQ(trimStr("Old Rowan \t"), (TrimmedText{true, "Old Rowan"}));
    EXPECT_EQ(trimStr(""), (TrimmedText{false, ""}));
    // Characters are counted, not bytes: the text has ten bytes in UTF-8.
    EXPECT_EQ(calcCharCount("三个字a"), 4);
    EXPECT_EQ(calcCharCount("三个字"), 3);
    // Two different letters count as the same code, while a letter and a digit, or two digits, do
    // not.
    EXPECT_TRUE(compareIsSameCode("a", "Z"));
    EXPECT_FALSE(compareIsSameCode("a", "1"));
    EXPECT_FALSE(compareIsSameCode("1", "2"));
}

TEST(TextRules, KnowSoundUtf8AndWhatANameMayNotHide) {
    struct Case {
        std::string_view text;
        bool valid;
        bool control;
        bool hidden;
    };
    using namespace std::string_view_literals;
    // Broken UTF-8 answers false to all three questions, so a caller must ask isValidUtf8 as well
    // and cannot conclude from the other two that a text is sound. A tab is hidden but no control
    // character. When adding a case, mind that a hex escape swallows any hex digits that follow
    // it.
    const Case cases[] = {
        {"Rowan 龙 é 🌿", true, false, false},
        {"tab\there", true, false, true},
        {"nul\0byte"sv, true, true, true},
        {"esc\x1b[31m", true, true, true},
        {"c1 \xC2\x85", true, true, true},
        {"rtl \xE2\x80\xAEnaw", true, false, true},
        {"zero\xE2\x80\x8Bwidth", true, false, true},
        {"bom \xEF\xBB\xBF", true, false, true},
        {"overlong \xC0\xAF", false, false, false},
        {"overlong \xE0\x80\xAF", false, false, false},
        {"surrogate \xED\xA0\x80", false, false, false},
        {"beyond \xF4\x90\x80\x80", false, false, false},
        {"lead \xFC\x80\x80\x80", false, false, false},
        {"cut \xE9\xBE", false, false, false},
        {"stray \x80", false, false, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(isValidUtf8(test.text), test.valid) << test.text;
        EXPECT_EQ(hasControlCharacter(test.text), test.control) << test.text;
        EXPECT_EQ(hasHiddenCharacter(test.text), test.hidden) << test.text;
    }
}

/// Names that read as none or as another's: each is refused, whatever hides in it, and white space of any
/// kind is trimmed from what the player typed.
TEST(TextRules, RefuseANameThatLooksEmptyOrHidesItsLetters) {
    using namespace std::string_literals;
    // The suffix s keeps the length of the literal; without it the name with \0 would end after
    // "Ro" and be a sound one.
    const std::string refused[] = {
        "\u3164"s,       "\uFFA0"s,
        "\u2800\u2800"s, "Ro\u00ADwan"s,
        "Ro\u034Fwan"s,  "Rowan\U000E0041"s,
        "Ro\u206Awan"s,  "Ro\uFFF9wan"s,
        "\u00A0\u00A0"s, "Edmund Ashford\u3000"s,
        "\u3000Edmund"s, "Ro\u2028wan"s,
        "Ro\uE000wan"s,  "Ro\U0001FFFEwan"s,
        "**"s,           ""s,
        "Ro\tw"s,        "Ro\0wan"s,
        "Ro\u202Enaw"s,  "Ro\xFFwan"s,
    };
    for (const std::string& name : refused)
        EXPECT_FALSE(isSoundName(name)) << name;
    for (const char* name : {"Rowan", "Old Rowan", "龙王", "محمد", "Ярослав", "ท้าวพญา", "Lý Thường", "007"})
        EXPECT_TRUE(isSoundName(name)) << name;

    EXPECT_EQ(trimStr("Edmund Ashford\u3000\u00A0 "), (TrimmedText{true, "Edmund Ashford"}));
    EXPECT_EQ(trimStr("\u3000Edmund"), (TrimmedText{false, "\u3000Edmund"}));
    // A text of nothing but white space comes back whole and unflagged, so trimming does not turn
    // it into an empty name; isSoundName has to refuse it.
    EXPECT_EQ(trimStr("\u00A0\u2003"), (TrimmedText{false, "\u00A0\u2003"}));
    EXPECT_TRUE(hasWhiteSpace("Moss\u3000guard"));
    EXPECT_FALSE(hasWhiteSpace("Mossguard"));
}

/// What one player sends others: a line that turns the writing around, hides a space or breaks the bytes
/// is refused; scripts, marks of direction within a word, emoji and, where a text has lines, line feeds
/// pass.
TEST(TextRules, HoldEveryMessageToTheRulesOfChat) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        bool oneLine;
        bool manyLines;
    };
    // Chat is laxer than the check for hidden characters: a tab and the joiner U+200D inside an
    // emoji pass. A carriage return is refused even where line feeds are allowed, and a text of
    // white space and fillers counts as empty.
    const Case cases[] = {
        {"Meet at the ford, 龙 🌿", true, true},
        {"حسنًا\u200F 3", true, true},
        {"👨\u200D👩\u200D👧 tab\there", true, true},
        {"first\nsecond", false, true},
        {"first\r\nsecond", false, false},
        {"a\u202Eb", false, false},
        {"a\u2066b\u2069", false, false},
        {"a\u200Bb", false, false},
        {"\uFEFFa", false, false},
        {"a\u2029b", false, false},
        {"nul\0"s, false, false},
        {"esc\x1b[2J", false, false},
        {"c1 \xC2\x9B", false, false},
        {"surrogate \xED\xA0\x80", false, false},
        {"stray \x80", false, false},
        {"", false, false},
        {" \u3000\u3164", false, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(isSoundMessage(test.text), test.oneLine) << test.text;
        EXPECT_EQ(isSoundMessage(test.text, Lines::Many), test.manyLines) << test.text;
    }
}

// Runs in a child process and reports through its exit code. The zone is one hour ahead of UTC,
// and two in summer. Noon UTC in July would be 14:00 on a wall clock there, but both directions
// must use standard time and say 13:00.
void checkDatesInASummerTimeZone() {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const std::int64_t julyNoonUtc = 1'909'137'600;
    const bool agree = convertToSecondByTimeStr("2030-07-01 13:00:05") == julyNoonUtc + 5 &&
                       convertToSecondByTimeStr("2030-7-1 13:00") == julyNoonUtc &&
                       dateTimeText(julyNoonUtc) == "2030-07-01 13:00:00";
    // The zone may change while the game runs.
    setenv("TZ", "UTC0", 1);
    tzset();
    const bool follows = dateTimeText(julyNoonUtc) == "2030-07-01 12:00:00";
    // Leaves at once, without running the exit handlers and static destructors that the child
    // shares with the test program.
    std::_Exit(agree && follows ? 0 : 1);
}

TEST(TextRules, ReadDatesAsLocalStandardTimeOrNotAtAll) {
    // In a process of its own, since the time zone is global.
    EXPECT_EXIT(checkDatesInASummerTimeZone(), testing::ExitedWithCode(0), "");

    const LogCapture log;
    // A date without a time is refused like plain prose, and the last year is too large for a
    // 32-bit number.
    for (const char* text : {"", "2030-07-01", "soon, my lord, soon", "99999999999-1-1 0:0:0"})
        EXPECT_EQ(convertToSecondByTimeStr(text), std::nullopt) << text;
}

}  // namespace
}  // namespace lantern
