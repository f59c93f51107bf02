#pragma once

#include <google/protobuf/arena.h>

#include <algorithm>
#include <memory>

#include "protocol/Command.h"

namespace lantern {

/// A message decoded on an arena of its own, for one that holds a long list: its entries take a few large
/// blocks instead of an allocation each, and are freed together. It owns the message, and can be moved.
template <ProtoBody Body>
class ArenaBody {
public:
    /// Room for a message of about this many bytes on the wire, which takes about twice as many decoded.
    explicit ArenaBody(std::size_t wireBytes = 0)
        : arena_(std::make_unique<google::protobuf::Arena>(optionsFor(wireBytes))),
          body_(google::protobuf::Arena::CreateMessage<Body>(arena_.get())) {}

    Body& operator*() const { return *body_; }
    Body* operator->() const { return body_; }

private:
    static google::protobuf::ArenaOptions optionsFor(std::size_t wireBytes) {
        constexpr std::size_t smallest = 256;
        google::protobuf::ArenaOptions options;
        options.start_block_size = std::max(smallest, 2 * wireBytes);
        options.max_block_size = std::max(options.max_block_size, options.start_block_size);
        return options;
    }

    std::unique_ptr<google::protobuf::Arena> arena_;
    Body* body_;
};

/// Throws MalformedMessage.
template <ProtoBody Body>
ArenaBody<Body> readBodyOnArena(CommandMessage& message) {
    const std::string_view bytes = message.ReadBinary();
    ArenaBody<Body> body(bytes.size());
    if (!body->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw MalformedMessage("the body is not a " + body->GetTypeName());
    return body;
}

}  // namespace lantern
