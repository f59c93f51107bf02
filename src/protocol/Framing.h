#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/CommandMessage.h"

namespace lantern {

/// A frame is four big-endian 32-bit numbers (body length, command, action, target id) and then the body.
inline constexpr std::size_t FrameHeaderSize = 16;
inline constexpr std::size_t MaxBodySize = 1 << 20;

std::string encodeFrame(const CommandMessage& message);

/// Cuts a byte stream into messages, however it was split or joined on its way.
class FrameReader {
public:
    void feed(std::string_view bytes);
    /// The next whole message, if one has arrived.
    std::optional<CommandMessage> next();
    /// A frame was too long. Nothing after it can be trusted, so the link must be closed.
    bool broken() const { return broken_; }
    /// Bytes fed and not yet taken as messages.
    std::size_t unread() const { return buffer_.size() - position_; }
    bool hasMessage() const;

private:
    /// The length of the next body, once its header has arrived.
    std::optional<std::size_t> announcedBody() const;

    std::string buffer_;
    std::size_t position_ = 0;
    bool broken_ = false;
};

}  // namespace lantern
