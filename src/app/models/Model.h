#pragma once

#include <concepts>
#include <functional>

#include "app/models/ModuleMgr.h"
#include "framework/ModelBase.h"
#include "protocol/Command.h"
#include "protocol/ListBody.h"

namespace lantern {

/// A part of the game's state that hears from the server. Its module events are the structs it dispatches.
class Model : public ModelBase {
protected:
    /// Calls the handler with each decoded message of this command. One that does not decode never reaches
    /// it. A command has one handler: a later one replaces the earlier.
    template <class Body, class Handler>
    void onReply(const Command<Body>& command, Handler handler) {
        addCallback(command.code, [handler](CommandMessage& message) { handler(readBody<Body>(message)); });
    }

    /// The same for a long list that is kept: the handler takes a `List&&`, a `ListBody` of the command's
    /// body.
    template <class List, class Body, class Handler>
    requires std::same_as<typename List::Message, Body>
    void onLongReply(const Command<Body>& command, Handler handler) {
        addCallback(command.code,
                    [handler](CommandMessage& message) { handler(readListBody<List>(message)); });
    }

    template <class Body, class Self>
    void onReply(const Command<Body>& command, void (Self::*handler)(const Body&)) {
        onReply(command,
                [self = static_cast<Self*>(this), handler](const Body& body) { (self->*handler)(body); });
    }

    Timers& timers() const override;

private:
    void addCallback(CommandCode code, std::function<void(CommandMessage&)> callback);
};

}  // namespace lantern
