#include "app/config/TextRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "base/Log.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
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

/// The marks of direction, the joiners and spaces of no width, and the line and paragraph separators.
constexpr bool isInvisible(char32_t c) {
    return c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

}  // namespace

TrimmedText trimStr(std::string_view text) {
    if (text.find_first_not_of(whiteSpace) != 0) return {false, std::string(text)};
    return {true, std::string(text.substr(0, text.find_last_not_of(whiteSpace) + 1))};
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
    return holdsAny(text, [](char32_t c) { return isControl(c) || isInvisible(c); });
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
