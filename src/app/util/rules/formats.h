#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/TextRules.h"
#include "app/constant/Language.h"

// How numbers, durations and languages read on the screen.

namespace lantern {

/// "02:03:04", or "1d 02:03:04" from a day on, its days in the game's language. A negative duration reads as
/// none.
std::string getTimeStringBySeconds(double seconds);
/// Whether the text shows a time as `getTimeStringBySeconds` writes it, as every countdown and job bar does.
/// A date and time, as a mail's, is no countdown.
bool readsAsCountdown(std::string_view text);
/// "5 minutes ago", in the largest unit that fits.
std::string convertTimeToTimeBeforeString(double seconds);
/// "in 5 minutes".
std::string convertTimeToTimeAfterString(double seconds);
/// The time from a date-time text until `now`; empty when the text cannot be read.
std::string convertTimeStringToTimeBeforeString(std::string_view dateTime, std::int64_t now);

/// "99999", "123.5k", "2.5m", "1.5b": a short number reads as it stands.
std::string convertNumberWithUnit(double number);
/// "99999", "124k".
std::string convertSousandToK(double number);
// Figures are grouped and their decimals marked as the game's language writes them: "1,234.5" in English,
// "1.234,5" in German, "1 234,5" in French. What is sent or stored keeps its plain text.

/// "1,234,567".
std::string convertkDecimalStyle(std::int64_t number);
/// "-1,234.5" for "-1234.5": a number's plain text with its figures grouped.
std::string withGroupedFigures(std::string plain);
/// "12.5%" for 0.125; at most two decimals unless their number is given.
std::string convertPercent(double fraction, std::optional<int> decimals = std::nullopt);

bool isInt(double value);
/// Halves go up: 2.5 gives 3, -2.5 gives -2.
double round(double value, int decimals);

/// Where and into what the chat is translated: the player's own language.
struct TranslationTarget {
    std::string_view hostLabel;
    std::string_view languageCode;
};

TranslationTarget getGoogleChatLanguageSubfix(Language language);
/// "ENGLISH" and so on; empty for a number that is no language.
std::string_view getAllianceLanguage(LanguageType language);

}  // namespace lantern
