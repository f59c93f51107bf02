#pragma once

#include <google/protobuf/message.h>

#include <compare>
#include <string_view>
#include <type_traits>

#include "protocol/CommandMessage.h"

namespace lantern {

/// A family and an action within it.
struct CommandCode {
    int cmd = 0;
    int action = 0;

    auto operator<=>(const CommandCode&) const = default;
};

/// A command whose type says what its body is, so that client and sandbox cannot disagree about it.
/// A body is a generated message, NoBody, or a struct of raw fields with
/// `void writeTo(CommandMessage&) const` and `void readFrom(CommandMessage&)`.
template <class Body>
struct Command {
    CommandCode code;
    std::string_view name;
};

struct NoBody {
    void writeTo(CommandMessage&) const {}
    void readFrom(CommandMessage&) {}
};

/// Each command defines one specialisation, so two commands with one code do not compile.
template <int Family, int Action>
struct CodeIsTaken;

#define LANTERN_COMMAND(family, action, name, Body) \
    template <>                                     \
    struct CodeIsTaken<family, action> {};          \
    inline constexpr Command<Body> name {           \
        {family, action}, #name                     \
    }

template <class Body>
concept ProtoBody = std::is_base_of_v<google::protobuf::Message, Body>;

template <class Body>
void writeBody(CommandMessage& message, const Body& body) {
    if constexpr (ProtoBody<Body>)
        message.WriteBinary(body.SerializeAsString());
    else
        body.writeTo(message);
}

/// Throws MalformedMessage.
template <class Body>
Body readBody(CommandMessage& message) {
    Body body{};
    if constexpr (ProtoBody<Body>) {
        const std::string_view bytes = message.ReadBinary();
        if (!body.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
            throw MalformedMessage("the body is not a " + body.GetTypeName());
    } else {
        body.readFrom(message);
    }
    return body;
}

template <class Body>
CommandMessage makeMessage(const Command<Body>& command, const std::type_identity_t<Body>& body = {}) {
    CommandMessage message;
    message.PutCmd(command.code.cmd);
    message.PutAction(command.code.action);
    writeBody(message, body);
    return message;
}

inline CommandCode codeOf(const CommandMessage& message) {
    return {message.Cmd(), message.Action()};
}

}  // namespace lantern
