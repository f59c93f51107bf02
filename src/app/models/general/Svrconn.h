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
///
/// A request's reply has the next action of its family. A reply that no request of this link waits for is
/// dropped, unless its callback takes it as a push too: nobody asked, so it may neither show nor change
/// anything, and one taken as a push refuses nothing.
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
    Subscription addcmdcallback(CommandCode code, Callback callback, Arrival arrival = Arrival::AsPush);
    void sendcmd(const CommandMessage& message);
    void dispatchcmd(CommandMessage& message);
    /// Whether the message being handed out is a reply that no request waits for, taken as a push: an
    /// error in it is nobody's refusal.
    bool handsOutUnaskedReply() const { return unaskedReply_; }
    /// The next such reply answers a request, as if it had been sent: for one that the test itself answers.
    void awaitReply(CommandCode reply) { ++awaited_[reply]; }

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
    /// Whether the next reply of this code answers a request, and is not merely pushed.
    bool takeAwaited(CommandCode code);

    std::map<CommandCode, std::weak_ptr<Listener>> cmdcb_;
    /// How many requests of this link wait for each reply.
    std::map<CommandCode, int> awaited_;
    bool unaskedReply_ = false;
};

}  // namespace lantern
