/*
 * Holds the exact texts that the formatters of numbers, durations, dates and counted phrases must
 * give. The first tests call functions that need no running game; the rest use the scripted
 * fixture, whose game sets the language in force. The formatters take no language argument, so a
 * test changes their output by calling startGame and then asking again. Expectations that stand
 * after such a loop therefore depend on its last language. The closing tests load catalogues
 * straight from files and compare them with each other.
 */
#include "app/util/rules/formats.h"

#include <fmt/format.h>

#include <filesystem>
#include <tuple>

#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "base/Files.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using Cases = std::vector<std::pair<double, std::string>>;

// The table holds doubles so that it can serve formatters of whole and of fractional numbers
// alike; each number is converted to the formatter's own parameter type at the call. The number is
// printed on failure, as the text alone would not tell which row failed.
void expectTexts(const auto& format, const Cases& cases) {
    for (const auto& [number, text] : cases)
        EXPECT_EQ(format(number), text) << number;
}

// Only Chinese uses a host label other than "com", so the label and the language code are checked
// apart.
TEST(Formats, NameTheLanguagesOfChatTranslationAndOfAlliances) {
    const std::tuple<Language, std::string_view, std::string_view> targets[] = {
        {Language::Chinese, "cn", "zh-CN"}, {Language::English, "com", "en"},
        {Language::German, "com", "de"},    {Language::Russian, "com", "ru"},
        {Language::French, "com", "fr"},    {Language::Arabic, "com", "ar"},
        {Language::Turkish, "com", "tr"},   {Language::Vietnamese, "com", "vn"},
        {Language::Thai, "com", "th"},
    };
    for (const auto& [language, hostLabel, languageCode] : targets) {
        const TranslationTarget target = getGoogleChatLanguageSubfix(language);
        EXPECT_EQ(target.hostLabel, hostLabel) << languageCode;
        EXPECT_EQ(target.languageCode, languageCode);
    }
    // The alliance's language is named by the enumerator's own spelling, and the value 18 must
    // give an empty text rather than a failure.
    EXPECT_EQ(getAllianceLanguage(LanguageType::ENGLISH), "ENGLISH");
    EXPECT_EQ(getAllianceLanguage(LanguageType::THAILAND), "THAILAND");
    EXPECT_EQ(getAllianceLanguage(LanguageType{18}), "");
}

// The clock must have two digits in each of its three parts. Words, a day count or a digit of
// another script may stand before it, but a date may not.
TEST(Formats, ACountdownIsKnownByItsClockAndADateAndTimeIsNone) {
    for (const char* countdown : {"00:04:58", "Castle 8 00:12:41", "1d 02:03:04", "١ 02:03:04"})
        EXPECT_TRUE(readsAsCountdown(countdown)) << countdown;
    // The date and time ends in the same kind of clock as a countdown, so finding hh:mm:ss is not
    // enough. "0:04:58" fails for its one-digit hour, and "12:30" for its missing third part.
    for (const char* other : {"", "12:30", "2030-01-02 03:04:05", "Power: 22,509", "0:04:58"})
        EXPECT_FALSE(readsAsCountdown(other)) << other;
}

using TranslatedFormats = ScriptedTest;

TEST_F(TranslatedFormats, WriteNumbersAndDurations) {
    // 93784 is 86400 + 7384, which is one day, 2 hours, 3 minutes and 4 seconds. Fractions of a
    // second are cut, not rounded, so 59.9 stays 59, and a time already past reads as zero.
    expectTexts(getTimeStringBySeconds,
                {{93784, "1d 02:03:04"}, {86400, "1d 00:00:00"}, {59.9, "00:00:59"}, {-5, "00:00:00"}});
    // Positive numbers are shortened from 100000 on, with one decimal unless the result is whole.
    // The unit is settled before rounding: 999999 is 999.999 thousands and reads "1000.0k", not
    // "1m". Negative numbers shorten sooner, as -12345 does while 12345 stands in full.
    expectTexts(convertNumberWithUnit, {{0, "0"},
                                        {999, "999"},
                                        {1000, "1000"},
                                        {12345, "12345"},
                                        {99999, "99999"},
                                        {-5000, "-5000"},
                                        {100000, "100k"},
                                        {123456, "123.5k"},
                                        {-12345, "-12.3k"},
                                        {999999, "1000.0k"},
                                        {1e6, "1m"},
                                        {1234567, "1.2m"},
                                        {2.5e6, "2.5m"},
                                        {12345678, "12.3m"},
                                        {1.5e9, "1.5b"}});
    // This form has no decimals but rounds: 123456 gives 123k, while 123500 gives 124k.
    expectTexts(convertSousandToK, {{99999, "99999"}, {123456, "123k"}, {123500, "124k"}});
    expectTexts(convertkDecimalStyle,
                {{999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-123456, "-123,456"}});
    // The lambda leaves out the second argument, which a function passed by its bare name could
    // not do. At most two decimals are kept and closing zeros dropped. 0.07 times 100 is slightly
    // more than 7 in binary, and that remainder must not show.
    expectTexts([](double rate) { return convertPercent(rate); },
                {{0.25, "25%"}, {0.125, "12.5%"}, {0.123456, "12.35%"}, {0.07, "7%"}});
    // When the number of decimals is given, closing zeros stay.
    EXPECT_EQ(convertPercent(0.25, 1), "25.0%");
    // Halves go up towards the greater number, so -2.5 gives -2, where std::round would give -3.
    EXPECT_EQ(round(2.5, 0), 3);
    EXPECT_EQ(round(-2.5, 0), -2);
    EXPECT_EQ(round(0.123456, 4), 0.1235);
}

TEST_F(TranslatedFormats, GroupFiguresAndMarkDecimalsAsTheLanguageWrites) {
    struct Case {
        Language language;
        std::string_view whole, real, unit, percent;
    };
    const Case cases[] = {
        {Language::English, "-1,234,567", "1,234.5", "123.5k", "12.5%"},
        {Language::Chinese, "-1,234,567", "1,234.5", "123.5k", "12.5%"},
        {Language::German, "-1.234.567", "1.234,5", "123,5k", "12,5%"},
        {Language::Turkish, "-1.234.567", "1.234,5", "123,5k", "12,5%"},
        {Language::French, "-1\u00a0234\u00a0567", "1\u00a0234,5", "123,5k", "12,5%"},
        {Language::Russian, "-1\u00a0234\u00a0567", "1\u00a0234,5", "123,5k", "12,5%"},
    };
    for (const Case& expected : cases) {
        // The language must be in force before the formatters are called, since they read it from
        // the running game.
        startGame(net, expected.language);
        EXPECT_EQ(convertkDecimalStyle(-1234567), expected.whole) << languageInfo(expected.language).code;
        EXPECT_EQ(groupedText(1234.5), expected.real);
        EXPECT_EQ(convertNumberWithUnit(123456), expected.unit);
        EXPECT_EQ(convertPercent(0.125), expected.percent);
    }
    // The Russian game, last in the table, is still running here, hence the day's Russian unit and
    // the decimal comma. A figure too long to write out keeps its exponent and is not grouped.
    EXPECT_EQ(getTimeStringBySeconds(93784), "1\u00a0дн. 02:03:04");
    EXPECT_EQ(groupedText(-0.5), "-0,5");
    EXPECT_EQ(groupedText(999), "999");
    EXPECT_EQ(groupedText(1e21), "1e+21");
}

// The count does two things: it picks the plural form and is written with the language's own
// grouping, so 1500 becomes 1,500 in English and 1.500 in German.
TEST_F(TranslatedFormats, ACountedTextTakesTheFormAndTheFiguresOfTheLanguage) {
    const auto gifts = [](int count) {
        return i18n("alliance_gift_level_count", {{"level", 2}, {"count", count}});
    };
    struct Case {
        Language language;
        std::vector<std::pair<int, std::string>> gifts;
        std::string troops;
    };
    // The counts are chosen to reach different plural forms. In Russian 21 takes the singular form
    // again, as 1 does. In Arabic 0, 1 and 2 have wordings without a figure, and 3 takes another
    // noun form than 11.
    const Case cases[] = {
        {Language::English,
         {{1, "Level 2: 1 gift"}, {0, "Level 2: 0 gifts"}, {1500, "Level 2: 1,500 gifts"}},
         "Troops: 4,678"},
        {Language::German,
         {{1, "Stufe 2: 1 Geschenk"}, {1500, "Stufe 2: 1.500 Geschenke"}},
         "Truppen: 4.678"},
        {Language::Russian,
         {{1, "Уровень 2: 1 подарок"},
          {3, "Уровень 2: 3 подарка"},
          {5, "Уровень 2: 5 подарков"},
          {21, "Уровень 2: 21 подарок"}},
         "Войска: 4\u00a0678"},
        {Language::Arabic,
         {{0, "المستوى 2: لا هدايا"},
          {1, "المستوى 2: هدية واحدة"},
          {2, "المستوى 2: هديتان"},
          {3, "المستوى 2: 3 هدايا"},
          {11, "المستوى 2: 11 هدية"},
          {100, "المستوى 2: 100 هدية"}},
         "القوات: 4,678"},
    };
    for (const Case& expected : cases) {
        startGame(net, expected.language);
        for (const auto& [count, text] : expected.gifts)
            EXPECT_EQ(gifts(count), text) << count;
        // The number is passed raw: i18n groups it itself, which is why the player's number below
        // goes in as a string.
        EXPECT_EQ(i18n("barrack_lab_total_troops", {{"num", 4678}}), expected.troops);
    }
    // What names rather than counts goes as a text, as it stands.
    EXPECT_EQ(i18n("player_ID", {{"ID", "10000023"}}), "معرّف اللاعب: 10000023");
}

TEST_F(TranslatedFormats, TellATimeInItsLargestUnit) {
    // Only whole units count: 86399 is one second short of a day and still reads as 23 hours. A
    // negative age is shown as zero seconds.
    expectTexts(
        convertTimeToTimeBeforeString,
        {{-3, "0 seconds ago"}, {60, "1 minute ago"}, {86399, "23 hours ago"}, {172800, "2 days ago"}});
    EXPECT_EQ(convertTimeToTimeAfterString(3600), "in 1 hour");
    // The date text is made from the scripted clock, 300 seconds back, so the answer does not
    // depend on the machine's time.
    EXPECT_EQ(convertTimeStringToTimeBeforeString(dateTimeText(clock.seconds() - 300), clock.seconds()),
              "5 minutes ago");
    // A date without a time of day gives an empty text.
    EXPECT_EQ(convertTimeStringToTimeBeforeString("2030-01-07", clock.seconds()), "");
}

TEST_F(TranslatedFormats, AMissingTextIsAProblemUnlessItWasOnlyLookedFor) {
    // The silent lookup comes first, so that the single problem counted at the end can only stem
    // from i18n, which falls back to the key itself.
    EXPECT_EQ(findText("nowhere"), std::nullopt);
    EXPECT_TRUE(log.takeProblems().empty());
    EXPECT_EQ(i18n("nowhere"), "nowhere");
    EXPECT_EQ(log.takeProblems().size(), 1);
}

TEST_F(TranslatedFormats, EveryLanguageHasItsOwnStartUpTexts) {
    const Files files(home.path());
    for (const LanguageInfo& info : languages) {
        // Here i18n speaks English, so a table equals it only if it is the English one. A language
        // that lacks one of these keys would be filled from English and fail the comparison.
        const Catalogue catalogue = localize(files, info.language);
        for (const char* key : {"login_button_title", "regist_button_title", "connecting", "loading_texture"})
            EXPECT_EQ(catalogue.translate(key) == i18n(key), info.language == Language::English)
                << info.code << key;
    }
}

/// The game reads the texts of its own language and of English, which fills what its own lacks, and no other
/// table: a package that holds only those two speaks as the whole package does.
TEST_F(TranslatedFormats, AGameReadsOnlyItsOwnLanguagesTextsAndEnglishs) {
    const Files packaged(home.path());
    for (const Language language : {Language::Chinese, Language::English, Language::Arabic}) {
        // A new folder for each language keeps the table of the previous turn from filling a gap
        // unnoticed.
        const TemporaryFolder content;
        std::filesystem::create_directory(content.path() / "language");
        // For English both entries are the same file, so the second copy must be allowed to
        // overwrite; otherwise copy_file would throw.
        for (const Language kept : {language, Language::English}) {
            const std::string file = fmt::format("language/{}.json", languageInfo(kept).table);
            std::filesystem::copy_file(packaged.content() / file, content.path() / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const Catalogue whole = localize(packaged, language);
        const Catalogue own = localize(Files(home.path(), content.path()), language);
        for (const char* key : {"login_button_title", "loading_texture", "barrack_lab_total_troops"})
            EXPECT_EQ(own.translate(key, {{"num", 4678}}), whole.translate(key, {{"num", 4678}}))
                << languageInfo(language).code << " " << key;
    }
}

}  // namespace
}  // namespace lantern
