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

/// The test of a typed name or line: it may not be empty or begin with white space of any kind, and loses
/// what it ends with.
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
/// Whether a valid UTF-8 text holds what a name may not: a control or formatting character, a mark that
/// turns the direction of writing, a character of no width, one that fonts ignore, or a code point that is
/// no character.
bool hasHiddenCharacter(std::string_view text);
/// Whether it holds a letter or a figure that a font draws.
bool hasVisibleLetter(std::string_view text);
/// A name that others read as it stands: sound UTF-8 with nothing hidden, at least one visible letter, and
/// no white space of any kind at either end.
bool isSoundName(std::string_view name);

/// Whether a message may have line breaks: a mail's text may, a chat line, a comment or a title may not.
enum class Lines { One, Many };
/// The rule of every text that one player sends others to read: sound UTF-8 that shows something, with no
/// control character but a tab (and a line feed where it may have lines), no mark that turns the
/// direction of writing, no space of no width, no byte-order mark and no separator of lines or paragraphs
/// of another kind.
bool isSoundMessage(std::string_view text, Lines lines = Lines::One);

/// Whether it holds a space, tab or line break of any kind, in any script.
bool hasWhiteSpace(std::string_view text);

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
