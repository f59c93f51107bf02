#pragma once

#include <compare>

#include "protocol/proto/ObjectID.pb.h"

namespace lantern {

/// Names any game object: its type, and its instance (0 for things that stack). Fit to be a map's key.
struct IdPair {
    int ObjectID = 0;
    int PrivateID = 0;

    auto operator<=>(const IdPair&) const = default;
};

inline IdPair idPair(const tutorial::ObjectID& message) {
    return {message.objectid(), message.privateid()};
}

inline tutorial::ObjectID toMessage(IdPair id) {
    tutorial::ObjectID message;
    message.set_objectid(id.ObjectID);
    message.set_privateid(id.PrivateID);
    return message;
}

}  // namespace lantern
