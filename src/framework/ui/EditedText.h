#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lantern {

/// The text of an input and its caret. It holds only whole UTF-8 characters, whatever it is given.
class EditedText {
public:
    enum class Charset { Line, Lines, Digits, Decimal };

    const std::string& text() const { return text_; }
    /// The byte before which the caret stands.
    std::size_t caret() const { return caret_; }

    void setCharset(Charset charset) { charset_ = charset; }
    Charset charset() const { return charset_; }
    /// In characters; 0 for no limit.
    void setMaxLength(std::size_t characters) { maxLength_ = characters; }
    std::size_t maxLength() const { return maxLength_; }

    /// Code is trusted with any length and any characters.
    void assign(std::string_view text);
    /// Puts in at the caret what the charset and the limit allow.
    void insert(std::string_view typed);
    void eraseBefore();
    void eraseAfter();

    void moveLeft();
    void moveRight();
    /// To the start of the character that holds this byte, or to the end.
    void moveTo(std::size_t byte);

    static std::size_t countCharacters(std::string_view text);

private:
    bool accepts(std::string_view character) const;

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t maxLength_ = 0;
    Charset charset_ = Charset::Line;
};

}  // namespace lantern
