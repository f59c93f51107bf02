/*
 * Runs the link from a per-frame step that first hands out received messages and then compares the
 * socket's state with the last one seen. A change of that state drives the machine, whose states
 * open, retry or give up the connection and announce the outcome. Sending a request counts its
 * expected reply in awaited_, and dispatchcmd uses that count to tell answers from pushes.
 * Callbacks belong to the subscriptions handed out; the map here only refers to them.
 */
#include "app/models/general/Svrconn.h"

#include "app/models/Presenter.h"
#include "app/util/rules/i18n.h"
#include "base/Log.h"
#include "base/Runtime.h"

namespace lantern {

namespace {

/// Says what is being handed out until the callback returns, however it returns.
class Handing {
public:
    // The former value is kept and put back, so a message handed out from within a callback does
    // not disturb the flag of the outer one.
    Handing(bool& unaskedReply, bool now)
        : unaskedReply_(unaskedReply), before_(std::exchange(unaskedReply, now)) {}
    ~Handing() { unaskedReply_ = before_; }
    Handing(const Handing&) = delete;
    Handing& operator=(const Handing&) = delete;

private:
    bool& unaskedReply_;
    bool before_;
};

}  // namespace

// Owned by the Subscription alone: when that goes, the weak pointer in cmdcb_ expires and the
// command is ignored.
struct Svrconn::Listener : Registration {
    Callback callback;
    Arrival arrival = Arrival::AsPush;
};

// The blocked rows with a named state come before the one that takes all the rest. A lost link
// thus runs connected, tryfirstcnn, trysecondcnn, failed if neither attempt succeeds. In closed,
// the last blocked row leads to failed, which is how a deliberate close ends in SERVER_BLOCKED.
Svrconn::Svrconn(LNetCenter& netCenter)
    : netCenter_(netCenter),
      machine_("Svrconn", State::idle,
               {
                   {Event::connect, {State::idle, State::closed, State::failed}, State::tryfirstcnn},
                   {Event::established, {State::tryfirstcnn, State::trysecondcnn}, State::connected},
                   {Event::blocked, {State::tryfirstcnn}, State::trysecondcnn},
                   {Event::blocked, {State::connected}, State::tryfirstcnn},
                   {Event::blocked, {}, State::failed},
                   {Event::shutdown, {}, State::closed},
               }) {
    machine_.onEnter(State::tryfirstcnn, [this] { tryToConnect(); });
    machine_.onEnter(State::trysecondcnn, [this] { tryToConnect(); });
    machine_.onEnter(State::connected, [this] { dispatch(SERVER_CONNECTED{}); });
    machine_.onEnter(State::failed, [this] { giveUp(); });
    machine_.onEnter(State::closed, [this] { netCenter_.close(); });

    everyFrame([this](double) {
        // Messages come first: a reply received just before the link broke is still awaited now,
        // while reopening the link would forget its request.
        cmdupdate();
        checkNetCenterState();
    });
}

void Svrconn::connect(const std::string& host, int port) {
    if (port_ != 0)
        logWarning("you have connected to a server, and you should shutdown the pre-connection first");
    host_ = host;
    port_ = port;
    logInfo("-----Svrconn:connect-----");
    machine_.fire(Event::connect);
    presenter().startLoading(i18n("connecting"));
}

void Svrconn::close() {
    port_ = 0;
    logInfo("-----Svrconn:close-----");
    machine_.fire(Event::shutdown);
}

bool Svrconn::CheckLNState() const {
    return netCenter_.getState() == SocketState::SOCKETCONNECTED;
}

Subscription Svrconn::addcmdcallback(CommandCode code, Callback callback, Arrival arrival) {
    logInfo("addcallback cmd={:x}, action={:x}", code.cmd, code.action);
    auto listener = std::make_shared<Listener>();
    listener->callback = std::move(callback);
    listener->arrival = arrival;
    // The earlier listener may live on in its subscription but is no longer found here, and
    // dropping that subscription later does not touch the new entry.
    cmdcb_[code] = listener;
    return Subscription(std::move(listener));
}

void Svrconn::sendcmd(const CommandMessage& message) {
    logInfo("Svrconn:sendcmd cmd={:x} ,action={:x}", message.Cmd(), message.Action());
    netCenter_.sendCmdP(message);
    // A request with action 0x10 waits for a reply with action 0x11. Two such requests make the
    // count 2, so two replies are accepted as answers.
    ++awaited_[{message.Cmd(), message.Action() + 1}];
}

void Svrconn::dispatchcmd(CommandMessage& message) {
    const CommandCode code = codeOf(message);
    logInfo("Svrconn:dispatchcmd received command cmd={:x}, action={:x}", code.cmd, code.action);

    const auto found = cmdcb_.find(code);
    // The locked pointer keeps the listener alive through the call, even if the callback drops its
    // own subscription.
    const auto listener = found == cmdcb_.end() ? nullptr : found->second.lock();
    if (!listener) {
        logWarning("Svrconn:dispatchcmd cmd={:x}, action={:x} is ignored", code.cmd, code.action);
        return;
    }
    const bool asked = takeAwaited(code);
    if (!asked && listener->arrival == Arrival::AsReply) {
        logWarning("Svrconn:dispatchcmd cmd={:x}, action={:x} answers no request and is dropped", code.cmd,
                   code.action);
        return;
    }
    // The flag is set only for an unasked message of an AsReplyOrPush listener. A plain push
    // leaves it false, and so does an awaited reply.
    const Handing handing(unaskedReply_, !asked && listener->arrival == Arrival::AsReplyOrPush);
    try {
        listener->callback(message);
    } catch (const MalformedMessage& error) {
        logWarning("Svrconn:dispatchcmd cmd={:x}, action={:x} is dropped: {}", code.cmd, code.action,
                   error.what());
    }
}

bool Svrconn::takeAwaited(CommandCode code) {
    const auto found = awaited_.find(code);
    if (found == awaited_.end()) return false;
    // Spent entries are removed, so that a code found in the map has at least one request waiting.
    if (--found->second == 0) awaited_.erase(found);
    return true;
}

void Svrconn::tryToConnect() {
    // Coming back from the background logs in afresh, so the old link is given up at once.
    if (global().gameStatus == gameStatusEnum::EnterForeground) {
        // Fired while the state is being entered: the first attempt moves on to the second, which
        // comes through here again and ends in failed.
        machine_.fire(Event::blocked);
        return;
    }
    // What was asked on the old link is answered on none.
    awaited_.clear();
    netCenter_.connectHost(host_, port_);
    // A second failure must be noticed although it reads the same as the first.
    ncstate_ = SocketState::SOCKETUNDEFINED;
}

void Svrconn::giveUp() {
    // Cleared before the event, since a listener that connects again within it would otherwise
    // lose its new port.
    port_ = 0;
    dispatch(SERVER_BLOCKED{});
}

void Svrconn::cmdupdate() {
    netCenter_.poll();
    // The count is taken once, so messages that arrive during the callbacks wait for the next
    // frame.
    for (std::size_t waiting = netCenter_.getAvailableCmdCount(); waiting > 0; --waiting) {
        auto message = netCenter_.takeCmd();
        if (!message) return;
        runtime().guard([&] { dispatchcmd(*message); });
    }
}

void Svrconn::checkNetCenterState() {
    const SocketState state = netCenter_.getState();
    if (state == ncstate_) return;

    // Recorded before an event is fired, because blocked may run tryToConnect, which resets
    // ncstate_ to SOCKETUNDEFINED. Writing it afterwards would undo that and hide a second failure
    // with the same state.
    ncstate_ = state;
    logInfo("Svrconn:checkNetCenterState newstate={}", static_cast<int>(state));
    if (state == SocketState::SOCKETCONNECTED)
        machine_.fire(Event::established);
    else if (state != SocketState::SOCKETUNDEFINED)
        machine_.fire(Event::blocked);
}

}  // namespace lantern
