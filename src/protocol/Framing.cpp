/*
 * Turns messages into frames and cuts a byte stream back into messages, using `CommandMessage`'s
 * own integers for the header so that both directions share one byte order. `feed` appends to a
 * buffer and `next` advances a position through it. One feed may complete several messages, so
 * call `next` until it returns nothing.
 */
#include "protocol/Framing.h"

namespace lantern {

std::string encodeFrame(const CommandMessage& message) {
    CommandMessage header;
    header.WriteInt(static_cast<std::int32_t>(message.body().size()));
    header.WriteInt(message.Cmd());
    header.WriteInt(message.Action());
    header.WriteInt(message.TargetID());
    return header.body() + message.body();
}

void FrameReader::feed(std::string_view bytes) {
    if (broken_) return;
    // What a long frame took goes back once it is read.
    if (position_ == buffer_.size()) {
        buffer_ = std::string(bytes);
        position_ = 0;
        return;
    }
    // A reader that takes a few messages at a time from a long queue must not move all of it each time.
    if (position_ > buffer_.size() / 2) {
        // Fewer bytes are moved than were already read: with 60 of 100 read, 40 move.
        buffer_.erase(0, position_);
        position_ = 0;
    }
    buffer_.append(bytes);
}

std::optional<std::size_t> FrameReader::announcedBody() const {
    if (unread() < FrameHeaderSize) return std::nullopt;
    CommandMessage length;
    length.WriteBinary(std::string_view(buffer_).substr(position_, sizeof(std::int32_t)));
    // Read as unsigned, a length of -1 becomes 4294967295 and exceeds the limit.
    return static_cast<std::uint32_t>(length.ReadInt());
}

bool FrameReader::hasMessage() const {
    const std::optional<std::size_t> body = announcedBody();
    return !broken_ && body && *body <= MaxBodySize && unread() >= FrameHeaderSize + *body;
}

std::optional<CommandMessage> FrameReader::next() {
    const std::optional<std::size_t> body = announcedBody();
    // Only this call marks the reader broken; `hasMessage` merely answers false for a frame too
    // long. The mark is never cleared.
    broken_ = broken_ || (body && *body > MaxBodySize);
    if (!hasMessage()) return std::nullopt;

    const std::string_view frame = std::string_view(buffer_).substr(position_, FrameHeaderSize + *body);
    CommandMessage header;
    header.WriteBinary(frame.substr(0, FrameHeaderSize));
    // Skips the body length, already known from `announcedBody`.
    header.ReadInt();
    CommandMessage message;
    message.PutCmd(header.ReadInt());
    message.PutAction(header.ReadInt());
    message.SetTargetID(header.ReadInt());
    message.WriteBinary(frame.substr(FrameHeaderSize));
    position_ += frame.size();
    return message;
}

}  // namespace lantern
