/*
 * Edits a UTF-8 string by whole characters, with the caret kept as a byte offset. Incoming text is
 * first cut into characters, which drops malformed bytes; insert then applies the charset and the
 * limit, while assign does not. Erasing builds on the caret moves: the caret steps over one
 * character, and the bytes it crossed are removed.
 */
#include "framework/ui/EditedText.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace lantern {
namespace {

constexpr char asciiDelete = 0x7f;

bool continuesCharacter(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

/// The characters of a text, without the bytes that form none.
std::vector<std::string_view> charactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // The leading one bits of the first byte give the length: 0xE2 is 1110 0010, so three
        // bytes. None means ASCII, and exactly one means a continuation byte without its start.
        const int marks = std::countl_one(static_cast<unsigned char>(text.front()));
        const std::size_t length = std::max(marks, 1);
        const bool whole = marks != 1 && marks <= 4 && length <= text.size() &&
                           std::ranges::all_of(text.substr(1, length - 1), continuesCharacter);
        if (whole) characters.push_back(text.substr(0, length));
        // After a bad byte only that byte is skipped, so a good character right behind it is still
        // found.
        text.remove_prefix(whole ? length : 1);
    }
    return characters;
}

}  // namespace

void EditedText::assign(std::string_view text) {
    std::string whole;
    for (std::string_view character : charactersOf(text))
        whole += character;
    text_ = std::move(whole);
    caret_ = text_.size();
}

void EditedText::insert(std::string_view typed) {
    std::size_t length = countCharacters(text_);
    for (std::string_view character : charactersOf(typed)) {
        if (maxLength_ > 0 && length >= maxLength_) return;
        if (character == "\n" && charset_ == Charset::Line) character = " ";
        // A refused character is passed over and the rest still goes in: "1a2" typed into a Digits
        // field gives "12".
        if (!accepts(character)) continue;
        text_.insert(caret_, character);
        caret_ += character.size();
        ++length;
    }
}

void EditedText::eraseBefore() {
    const std::size_t end = caret_;
    moveLeft();
    text_.erase(caret_, end - caret_);
}

void EditedText::eraseAfter() {
    // Without this, moveRight would do nothing at the end and eraseBefore would take the character
    // before the caret.
    if (caret_ == text_.size()) return;
    moveRight();
    eraseBefore();
}

void EditedText::moveLeft() {
    if (caret_ > 0) moveTo(caret_ - 1);
}

void EditedText::moveRight() {
    if (caret_ < text_.size()) ++caret_;
    while (caret_ < text_.size() && continuesCharacter(text_[caret_]))
        ++caret_;
}

void EditedText::moveTo(std::size_t byte) {
    caret_ = std::min(byte, text_.size());
    while (caret_ > 0 && caret_ < text_.size() && continuesCharacter(text_[caret_]))
        --caret_;
}

std::size_t EditedText::countCharacters(std::string_view text) {
    return text.size() - std::ranges::count_if(text, continuesCharacter);
}

bool EditedText::accepts(std::string_view character) const {
    const char first = character.front();
    const bool isDigit = first >= '0' && first <= '9';
    if (charset_ == Charset::Digits) return isDigit;
    // The text is searched anew for each character, so "1.2.3" typed into an empty field becomes
    // "1.23".
    if (charset_ == Charset::Decimal)
        return isDigit || (first == '.' && text_.find('.') == std::string::npos);
    return character.size() > 1 || first == '\n' || (first >= ' ' && first != asciiDelete);
}

}  // namespace lantern
