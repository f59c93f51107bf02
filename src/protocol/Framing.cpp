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
    buffer_.erase(0, position_);
    position_ = 0;
    buffer_.append(bytes);
}

std::optional<CommandMessage> FrameReader::next() {
    const std::string_view unread = std::string_view(buffer_).substr(position_);
    if (broken_ || unread.size() < FrameHeaderSize) return std::nullopt;

    CommandMessage header;
    header.WriteBinary(unread.substr(0, FrameHeaderSize));
    const std::size_t bodySize = static_cast<std::uint32_t>(header.ReadInt());
    broken_ = bodySize > MaxBodySize;
    if (broken_ || unread.size() < FrameHeaderSize + bodySize) return std::nullopt;

    CommandMessage message;
    message.PutCmd(header.ReadInt());
    message.PutAction(header.ReadInt());
    message.SetTargetID(header.ReadInt());
    message.WriteBinary(unread.substr(FrameHeaderSize, bodySize));
    position_ += FrameHeaderSize + bodySize;
    return message;
}

}  // namespace lantern
