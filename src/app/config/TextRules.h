#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What client and sandbox must read alike: typed texts and the date-time texts of messages.

namespace lantern {

struct TrimmedText {
    bool acceptable = false;
    std::string text;

    bool operator==(const TrimmedText&) const = default;
};

/// The test of a typed name or line: it may not be empty or begin with white space, and loses what it ends
/// with.
TrimmedText trimStr(std::string_view text);

constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The characters of a UTF-8 text.
std::size_t calcCharCount(std::string_view text);

/// The most characters of a player's or a city's name, in the edit box, the rename window and the server.
inline constexpr std::size_t LongestName = 24;

/// The seconds that must pass between two lines of one player's chat, in any channel.
inline constexpr std::int64_t ChatSpacing = 5;

/// Whether it is UTF-8 as the standard has it: no stray or missing continuation byte, no overlong form, no
/// surrogate and nothing beyond U+10FFFF.
bool isValidUtf8(std::string_view text);
/// Whether a valid UTF-8 text holds a control character other than a tab.
bool hasControlCharacter(std::string_view text);
/// Whether a valid UTF-8 text holds what a name may not: a control character, a mark that turns the
/// direction of writing, or a character of no width.
bool hasHiddenCharacter(std::string_view text);

/// Whether it holds a space, tab or line break of any kind.
constexpr bool hasWhiteSpace(std::string_view text) {
    return text.find_first_of(" \t\n\v\f\r") != std::string_view::npos;
}

enum class ScriptClass { None, Latin, TwoByte, CJK };

/// The script of a text, judged by its first byte.
ScriptClass getCodeByStr(std::string_view text);
/// Whether both begin in the same script. Digits and signs belong to none.
bool compareIsSameCode(std::string_view first, std::string_view second);

/// Reads "2030-01-07 09:00:00", in local time without daylight saving, as seconds since 1970. Minutes and
/// seconds may be left out.
std::optional<std::int64_t> convertToSecondByTimeStr(std::string_view text);
/// The other way.
std::string dateTimeText(std::int64_t seconds);

}  // namespace lantern
