#pragma once

#include <set>
#include <string_view>

#include "app/models/ModuleMgr.h"
#include "protocol/Command.h"

namespace lantern {

class Files;

/// The message layer: builds every outgoing message, and checks the content's descriptors against this build.
/// Requests are fire-and-forget; a reply arrives as a message of its own.
class CmdPB {
public:
    CmdPB(Svrconn& svrconn, const Files& files) : svrconn_(svrconn), files_(files) {}

    /// Every later message carries this id. Nothing sets it back to 0.
    void setTargetID(int id) { targetID_ = id; }

    /// Reads each descriptor file of a protocol module once, and reports one that this build cannot speak.
    void registerpbformodule(std::string_view module);

    template <class Body>
    void send(const Command<Body>& command, const Body& body) {
        writeBody(getMsgToSend(command.code), body);
        sendMsg();
    }

private:
    CommandMessage& getMsgToSend(CommandCode code);
    void sendMsg();
    void registerFile(std::string_view name) const;

    Svrconn& svrconn_;
    const Files& files_;
    std::set<std::string_view> registeredfiles_;
    int targetID_ = 0;
    CommandMessage msg_;
};

template <class Body>
void send(const Command<Body>& command, const std::type_identity_t<Body>& body = {}) {
    gModuleMgr().cmdPB().send(command, body);
}

inline void registerpbformodule(std::string_view module) {
    gModuleMgr().cmdPB().registerpbformodule(module);
}

}  // namespace lantern
