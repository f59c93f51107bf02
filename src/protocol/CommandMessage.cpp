/*
 * Appends fields to the end of one body string and takes them back from a read position that only
 * `Reset` moves backwards, so a message can be written and read in turns. Each reader goes through
 * `take`, the one place that checks bounds.
 */
#include "protocol/CommandMessage.h"

#include <initializer_list>

namespace lantern {

void CommandMessage::Reset() {
    cmd_ = 0;
    action_ = 0;
    targetID_ = 0;
    body_.clear();
    position_ = 0;
}

void CommandMessage::WriteInt(std::int32_t value) {
    // Highest byte first: 258 goes out as 00 00 01 02.
    for (const int shift : {24, 16, 8, 0})
        WriteByte(static_cast<std::uint8_t>(value >> shift));
}

void CommandMessage::WriteByte(std::uint8_t value) {
    body_.push_back(static_cast<char>(value));
}

void CommandMessage::WriteString(std::string_view text) {
    WriteInt(static_cast<std::int32_t>(text.size()));
    WriteBinary(text);
}

void CommandMessage::WriteBinary(std::string_view bytes) {
    body_.append(bytes);
}

std::int32_t CommandMessage::ReadInt() {
    std::uint32_t value = 0;
    for (const char byte : take(sizeof value))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<std::int32_t>(value);
}

std::uint8_t CommandMessage::ReadByte() {
    return static_cast<std::uint8_t>(take(1).front());
}

std::string CommandMessage::ReadString() {
    // A negative length turns into a huge unsigned one, which `take` refuses.
    return std::string(take(static_cast<std::uint32_t>(ReadInt())));
}

std::string_view CommandMessage::ReadBinary() {
    return take(unread());
}

std::string_view CommandMessage::take(std::size_t count) {
    if (count > unread()) throw MalformedMessage("the body ends too early");
    position_ += count;
    // A view into the body, good only until the message is written to, reset or destroyed.
    return std::string_view(body_).substr(position_ - count, count);
}

}  // namespace lantern
