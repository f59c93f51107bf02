/*
 * Turns times, numbers and fractions into text for the player. Times are first cut to whole
 * seconds, then shown as a clock or in their largest unit; numbers are shortened with a unit or
 * have their figures grouped. Decimal and grouping marks come from the game's language through
 * spoken, and worded texts from i18n.
 */
#include "app/util/rules/formats.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/constant/macros.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/i18n.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

using macros::ONE_DAY_SEC;
using macros::ONE_HOUR_SEC;
using macros::ONE_MINUTE_SEC;

/// Longer numbers get a unit.
constexpr std::size_t longestPlainNumber = 5;

// Rounds down and never goes below zero: 59.9 gives 59, and -3.2 gives 0.
Amount wholeSeconds(double seconds) {
    return std::max<Amount>(floorToAmount(seconds), 0);
}

// The remainder is dropped: 7300 seconds with "before_" give the text "before_hour" with the
// number 2.
std::string inLargestUnit(const std::string& keyPrefix, double seconds) {
    const Amount time = wholeSeconds(seconds);
    const auto text = [&](const char* unit, Amount count) {
        return i18n(keyPrefix + unit, {{"time", count}, {"count", count}});
    };
    if (time < ONE_MINUTE_SEC) return text("sec", time);
    if (time < ONE_HOUR_SEC) return text("min", time / ONE_MINUTE_SEC);
    if (time < ONE_DAY_SEC) return text("hour", time / ONE_HOUR_SEC);
    return text("day", time / ONE_DAY_SEC);
}

const LanguageInfo& spoken() {
    return languageInfo(gModuleMgr().services().language);
}

/// A number's plain text with the game's language's decimal mark.
std::string withDecimalMark(std::string text) {
    std::ranges::replace(text, '.', spoken().decimalMark);
    return text;
}

/// The number as it reads when it has no more decimals than that, else rounded to just so many.
std::string withAtMostDecimals(double number, std::size_t decimals) {
    std::string text = numberText(number);
    // The decimals are what follows the mark: "12.5" has 4 - 2 - 1 = 1. Text that is short enough
    // stays as it is, so 12 does not become "12.0", while 1.96 rounded to one decimal does read
    // "2.0".
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.size() - point - 1 <= decimals) return withDecimalMark(text);
    return withDecimalMark(fmt::format("{:.{}f}", number, decimals));
}

}  // namespace

std::string getTimeStringBySeconds(double seconds) {
    const Amount time = wholeSeconds(seconds);
    // Whole days are taken off first, so the hours stay below 24: 90061 seconds give one day and
    // "01:01:01".
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", time % ONE_DAY_SEC / ONE_HOUR_SEC,
                                          time % ONE_HOUR_SEC / ONE_MINUTE_SEC, time % ONE_MINUTE_SEC);
    if (time < ONE_DAY_SEC) return clock;
    return i18n("short_days", {{"count", time / ONE_DAY_SEC}}) + " " + clock;
}

bool readsAsCountdown(std::string_view text) {
    constexpr std::string_view shape = "00:00:00";
    // Needs eight characters from that place on; the loop below sees to it.
    const auto isClockAt = [&](std::size_t at) {
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const char letter = text[at + i];
            if (shape[i] == ':' ? letter != ':' : letter < '0' || letter > '9') return false;
        }
        return true;
    };
    // A date is written "2030-01-02 03:04:05".
    const auto followsADate = [&](std::size_t at) {
        // In the date above the clock starts at 11, with the space at 10 and the second dash at 7.
        // The test for 4 keeps both look-backs inside the text.
        return at >= 4 && text[at - 1] == ' ' && text[at - 4] == '-';
    };
    // The first clock found decides, even if another follows. Adding on the left, rather than
    // subtracting from the size, keeps short texts from wrapping round.
    for (std::size_t at = 0; at + shape.size() <= text.size(); ++at)
        if (isClockAt(at)) return !followsADate(at);
    return false;
}

std::string convertTimeToTimeBeforeString(double seconds) {
    return inLargestUnit("before_", seconds);
}

std::string convertTimeToTimeAfterString(double seconds) {
    return inLargestUnit("after_", seconds);
}

// An unreadable date gives an empty text, and one later than now reads as 0 seconds ago.
std::string convertTimeStringToTimeBeforeString(std::string_view dateTime, std::int64_t now) {
    const auto then = convertToSecondByTimeStr(dateTime);
    return then ? convertTimeToTimeBeforeString(static_cast<double>(now - *then)) : "";
}

std::string convertNumberWithUnit(double number) {
    const double size = std::abs(number);
    if (size >= 1e9) return withAtMostDecimals(number / 1e9, 1) + "b";
    if (size >= 1e6) return withAtMostDecimals(number / 1e6, 1) + "m";
    std::string plain = numberText(number);
    // The length includes sign and decimal mark: 12345 stays plain, but -12345 has six characters
    // and becomes "-12.3k". Below a thousand there is no unit, however many decimals there are.
    if (size < 1e3 || plain.size() <= longestPlainNumber) return withDecimalMark(plain);
    return withAtMostDecimals(number / 1e3, 1) + "k";
}

// Unlike convertNumberWithUnit it has no larger unit and no decimals after shortening: 123456
// gives "123k".
std::string convertSousandToK(double number) {
    return number > 99'999 ? numberText(round(number / 1e3, 0)) + "k" : withDecimalMark(numberText(number));
}

std::string convertkDecimalStyle(std::int64_t number) {
    return withGroupedFigures(std::to_string(number));
}

std::string withGroupedFigures(std::string plain) {
    return withFigureMarks(std::move(plain), figureMarks(spoken()));
}

// Given decimals are always written out, otherwise up to two are: 0.125 gives "12.50%" with 2 and
// "12.5%" without.
std::string convertPercent(double fraction, std::optional<int> decimals) {
    const double percent = fraction * 100;
    return (decimals ? withDecimalMark(fmt::format("{:.{}f}", percent, *decimals))
                     : withAtMostDecimals(percent, 2)) +
           "%";
}

bool isInt(double value) {
    return std::floor(value) == value;
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
double round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

// German, French and Russian read English tables but their own texts, so a letter is translated into them.
TranslationTarget getGoogleChatLanguageSubfix(Language language) {
    if (language == Language::Chinese) return {"cn", "zh-CN"};
    return {"com", languageInfo(language).code};
}

std::string_view getAllianceLanguage(LanguageType language) {
    static constexpr std::array<std::string_view, 18> names{
        "ENGLISH", "CHINESE",   "FRENCH", "ITALIAN",  "GERMAN",    "SPANISH",
        "DUTCH",   "RUSSIAN",   "KOREAN", "JAPANESE", "HUNGARIAN", "PORTUGUESE",
        "ARABIC",  "NORWEGIAN", "POLISH", "TURKEY",   "VIETNAM",   "THAILAND"};
    // The value is the index, so the names must stay in the order of LanguageType. A negative
    // value turns into a huge one here and gets the empty name too.
    const auto number = static_cast<std::size_t>(language);
    return number < names.size() ? names[number] : "";
}

}  // namespace lantern
