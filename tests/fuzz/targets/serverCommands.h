#pragma once

#include <vector>

#include "protocol/Command.h"

namespace lantern {

struct ServerCommand {
    CommandCode code;
    std::string_view name;
    /// Null for a body of raw fields.
    const google::protobuf::Message* prototype = nullptr;
};

template <class Body>
ServerCommand describe(const Command<Body>& command) {
    if constexpr (ProtoBody<Body>)
        return {command.code, command.name, &Body::default_instance()};
    else
        return {command.code, command.name};
}

/// Every reply and push. The build writes it from the command headers.
std::vector<ServerCommand> serverCommands();

}  // namespace lantern
