#include "app/config/TextRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <unicode/uchar.h>

#include "base/Log.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

constexpr int firstYearOfTm = 1900;

/// Year, month, day, hour, minute and second, each after one sign that is no digit.
std::optional<std::array<int, 6>> dateTimeNumbers(std::string_view text) {
    constexpr std::size_t required = 4;
    constexpr int largest = 9999;
    std::array<int, 6> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
        if (digits == 0 && i >= required) break;
        const auto result = std::from_chars(text.data(), text.data() + digits, numbers[i]);
        if (result.ec != std::errc{} || numbers[i] > largest) return std::nullopt;
        text.remove_prefix(std::min(digits + 1, text.size()));
    }
    return numbers;
}

std::int64_t fromLocalStandardTime(std::tm time) {
    time.tm_isdst = 0;
    return std::mktime(&time);
}

/// How far the zone's standard time is ahead of UTC at `seconds`: reading UTC as if it were local is off by
/// just that.
std::int64_t standardOffsetAt(std::int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm time{};
    gmtime_r(&moment, &time);
    return seconds - fromLocalStandardTime(time);
}

/// The same, kept by the day. Asking the C library looks at the zone's file on every call; a zone's standard
/// offset changes seldom, never twice in a day, and not at all over summer time.
std::int64_t standardOffset(std::int64_t seconds) {
    constexpr std::int64_t day = 24 * 3600;
    constexpr std::size_t mostDaysKept = 64;
    struct Kept {
        std::string zone;
        std::map<std::int64_t, std::int64_t> offsetOnDay;
    };
    thread_local Kept kept;
    const char* zone = std::getenv("TZ");
    const std::string_view zoneName = zone ? zone : "";
    if (kept.zone != zoneName || kept.offsetOnDay.size() >= mostDaysKept) kept = {std::string(zoneName), {}};
    const std::int64_t today = floorDiv(seconds, day);
    const auto found = kept.offsetOnDay.find(today);
    if (found != kept.offsetOnDay.end()) return found->second;

    const std::int64_t offset = standardOffsetAt(today * day);
    if (standardOffsetAt(today * day + day - 1) != offset) return standardOffsetAt(seconds);
    kept.offsetOnDay.emplace(today, offset);
    return offset;
}

struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

/// The code point at the start of a text, if the bytes there are a sound encoding of one.
std::optional<Decoded> decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return Decoded{lead, 1};
    const std::size_t length = lead > 0xF4 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size()) return std::nullopt;
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if (!isContinuationByte(text[at])) return std::nullopt;
        codePoint = codePoint << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    constexpr std::array<char32_t, 5> shortest{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < shortest.at(length) || surrogate || codePoint > 0x10FFFF) return std::nullopt;
    return Decoded{codePoint, length};
}

/// Whether any code point of a valid UTF-8 text is one of those the test picks.
template <class Test>
bool holdsAny(std::string_view text, Test test) {
    while (!text.empty()) {
        const std::optional<Decoded> decoded = decodeFirst(text);
        if (!decoded) return false;
        if (test(decoded->codePoint)) return true;
        text.remove_prefix(decoded->length);
    }
    return false;
}

constexpr bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isWhiteSpace(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

/// What draws nothing, or nothing of its own: controls and formatting characters, those that fonts are to
/// ignore (fillers, variation selectors, tags), line and paragraph separators, and code points that are no
/// character or only a private one.
bool isInvisible(char32_t c) {
    const auto codePoint = static_cast<UChar32>(c);
    if (u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
    switch (u_charType(codePoint)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return true;
        default: return false;
    }
}

/// A letter or figure that a font draws: what a name needs at least one of.
bool isVisibleLetter(char32_t c) {
    const auto codePoint = static_cast<UChar32>(c);
    return (u_isalpha(codePoint) || u_isdigit(codePoint)) && !isInvisible(c);
}

/// The marks that open or close a run of writing in a direction of their own: in a line of one player
/// shown to others, they turn round the text around it, or what follows it on the screen.
bool turnsDirection(char32_t c) {
    switch (u_charDirection(static_cast<UChar32>(c))) {
        case U_LEFT_TO_RIGHT_EMBEDDING:
        case U_LEFT_TO_RIGHT_OVERRIDE:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
        case U_POP_DIRECTIONAL_FORMAT:
        case U_LEFT_TO_RIGHT_ISOLATE:
        case U_RIGHT_TO_LEFT_ISOLATE:
        case U_FIRST_STRONG_ISOLATE:
        case U_POP_DIRECTIONAL_ISOLATE: return true;
        default: return false;
    }
}

/// What a message may not hold: a control character other than a tab (and a line feed where it has lines),
/// a mark that turns the direction of writing, a space of no width, a byte-order mark, or a line or
/// paragraph separator of another kind.
bool isForbiddenInMessage(char32_t c, Lines lines) {
    if (c == U'\t' || (c == U'\n' && lines == Lines::Many)) return false;
    if (isControl(c) || turnsDirection(c) || c == 0x200B || c == 0xFEFF) return true;
    const std::int8_t type = u_charType(static_cast<UChar32>(c));
    return type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

/// Whether a character shows: neither white space nor one that fonts ignore.
bool shows(char32_t c) {
    return !isWhiteSpace(c) && !isInvisible(c);
}

/// The code points of a valid UTF-8 text, or of its sound start.
std::vector<Decoded> codePointsOf(std::string_view text) {
    std::vector<Decoded> codePoints;
    while (!text.empty()) {
        const std::optional<Decoded> decoded = decodeFirst(text);
        if (!decoded) break;
        codePoints.push_back(*decoded);
        text.remove_prefix(decoded->length);
    }
    return codePoints;
}

}  // namespace

TrimmedText trimStr(std::string_view text) {
    const std::vector<Decoded> codePoints = codePointsOf(text);
    const auto space = [](const Decoded& decoded) { return isWhiteSpace(decoded.codePoint); };
    if (codePoints.empty() || space(codePoints.front())) return {false, std::string(text)};
    std::size_t kept = text.size();
    for (auto last = codePoints.rbegin(); last != codePoints.rend() && space(*last); ++last)
        kept -= last->length;
    return {true, std::string(text.substr(0, kept))};
}

std::size_t calcCharCount(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, isContinuationByte));
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::optional<Decoded> decoded = decodeFirst(text);
        if (!decoded) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

bool hasControlCharacter(std::string_view text) {
    return holdsAny(text, [](char32_t c) { return isControl(c) && c != U'\t'; });
}

bool hasHiddenCharacter(std::string_view text) {
    return holdsAny(text, isInvisible);
}

bool hasWhiteSpace(std::string_view text) {
    return holdsAny(text, isWhiteSpace);
}

bool hasVisibleLetter(std::string_view text) {
    return holdsAny(text, isVisibleLetter);
}

bool isSoundName(std::string_view name) {
    return isValidUtf8(name) && !hasHiddenCharacter(name) && hasVisibleLetter(name) &&
           trimStr(name) == TrimmedText{true, std::string(name)};
}

bool isSoundMessage(std::string_view text, Lines lines) {
    return isValidUtf8(text) && holdsAny(text, shows) &&
           !holdsAny(text, [lines](char32_t c) { return isForbiddenInMessage(c, lines); });
}

ScriptClass getCodeByStr(std::string_view text) {
    const unsigned char lead = text.empty() ? 0 : text.front();
    if ((lead >= 'a' && lead <= 'z') || (lead >= 'A' && lead <= 'Z')) return ScriptClass::Latin;
    if (lead >= 201 && lead <= 217) return ScriptClass::TwoByte;  // U+0240 to U+067F
    if (lead >= 228 && lead <= 233) return ScriptClass::CJK;      // U+4000 to U+9FFF
    return ScriptClass::None;
}

bool compareIsSameCode(std::string_view first, std::string_view second) {
    const ScriptClass script = getCodeByStr(first);
    return script != ScriptClass::None && script == getCodeByStr(second);
}

std::optional<std::int64_t> convertToSecondByTimeStr(std::string_view text) {
    const auto numbers = dateTimeNumbers(text);
    if (!numbers) {
        logWarning("\"{}\" is not a date and time", text);
        return std::nullopt;
    }
    const auto [year, month, day, hour, minute, second] = *numbers;
    std::tm time{};
    time.tm_year = year - firstYearOfTm;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return fromLocalStandardTime(time);
}

std::string dateTimeText(std::int64_t seconds) {
    const std::time_t moment = seconds + standardOffset(seconds);
    std::tm time{};
    gmtime_r(&moment, &time);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.tm_year + firstYearOfTm, time.tm_mon + 1,
                       time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

}  // namespace lantern
