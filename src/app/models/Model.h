#pragma once

#include <concepts>
#include <functional>

#include "app/models/ModuleMgr.h"
#include "framework/ModelBase.h"
#include "protocol/Command.h"
#include "protocol/ListBody.h"

namespace lantern {

/// How a message of a command comes: only as the reply to a request, as either, or only pushed.
enum class Arrival { AsReply, AsReplyOrPush, AsPush };

/// A part of the game's state that hears from the server. Its module events are the structs it dispatches.
class Model : public ModelBase {
protected:
    /// Calls the handler with each decoded message of this command. One that does not decode never reaches
    /// it. A command has one handler: a later one replaces the earlier. A reply (a command whose name ends
    /// in "_BACK") reaches it only while a request waits for it.
    template <class Body, class Handler>
    void onReply(const Command<Body>& command, Handler handler) {
        addCallback(command.code, arrivalOf(command.name),
                    [handler](CommandMessage& message) { handler(readBody<Body>(message)); });
    }

    /// The same for a reply that the server also pushes when nobody asked.
    template <class Body, class Handler>
    void onReplyOrPush(const Command<Body>& command, Handler handler) {
        addCallback(command.code, Arrival::AsReplyOrPush,
                    [handler](CommandMessage& message) { handler(readBody<Body>(message)); });
    }

    /// The same for a long list that is kept: the handler takes a `List&&`, a `ListBody` of the command's
    /// body.
    template <class List, class Body, class Handler>
    requires std::same_as<typename List::Message, Body>
    void onLongReply(const Command<Body>& command, Handler handler) {
        addCallback(command.code, arrivalOf(command.name),
                    [handler](CommandMessage& message) { handler(readListBody<List>(message)); });
    }

    template <class Body, class Self>
    void onReply(const Command<Body>& command, void (Self::*handler)(const Body&)) {
        onReply(command,
                [self = static_cast<Self*>(this), handler](const Body& body) { (self->*handler)(body); });
    }

    template <class Body, class Self>
    void onReplyOrPush(const Command<Body>& command, void (Self::*handler)(const Body&)) {
        onReplyOrPush(command, [self = static_cast<Self*>(this), handler](const Body& body) {
            (self->*handler)(body);
        });
    }

    Timers& timers() const override;

private:
    static Arrival arrivalOf(std::string_view name);
    void addCallback(CommandCode code, Arrival arrival, std::function<void(CommandMessage&)> callback);
};

}  // namespace lantern
