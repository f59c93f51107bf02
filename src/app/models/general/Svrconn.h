#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/models/Model.h"
#include "framework/StateMachine.h"
#include "platform/LNetCenter.h"

namespace lantern {

/// The one link to the game server. It tries twice to connect, reopens a lost link by itself, and once a
/// frame hands each received message to its callback. Closing it also ends in SERVER_BLOCKED, a frame later.
class Svrconn : public Model {
public:
    struct SERVER_CONNECTED {};
    struct SERVER_BLOCKED {};
    using Callback = std::function<void(CommandMessage&)>;

    explicit Svrconn(LNetCenter& netCenter);

    void connect(const std::string& host, int port);
    void close();
    bool CheckLNState() const;

    /// Replaces an earlier callback of the same command.
    Subscription addcmdcallback(CommandCode code, Callback callback);
    void sendcmd(const CommandMessage& message);
    void dispatchcmd(CommandMessage& message);

private:
    enum class State { idle, tryfirstcnn, trysecondcnn, connected, failed, closed };
    enum class Event { connect, established, blocked, shutdown };
    struct Listener;

    void tryToConnect();
    void giveUp();
    void cmdupdate();
    void checkNetCenterState();

    LNetCenter& netCenter_;
    StateMachine<State, Event> machine_;
    std::string host_;
    /// 0 while no connection is wanted.
    int port_ = 0;
    SocketState ncstate_ = SocketState::SOCKETUNDEFINED;
    std::map<CommandCode, std::weak_ptr<Listener>> cmdcb_;
};

}  // namespace lantern
