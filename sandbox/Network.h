#pragma once

#include <functional>
#include <memory>

#include "base/Clock.h"
#include "protocol/CommandMessage.h"
#include "sandbox/Web.h"

namespace lantern::sandbox {

/// The sandbox's two ports, both on loopback: framed messages on one, HTTP on the other.
/// Links are known by numbers that are never used twice. Until it is admitted, a link is a stranger's: it may
/// hold no more than a login needs and must log in soon, and a crowd of strangers pushes out its oldest, so
/// that links that never log in cannot keep a player out or hold the server's memory.
class Network {
public:
    struct Handlers {
        std::function<void(int link, CommandMessage& message)> onMessage;
        std::function<void(int link)> onClosed;
        WebHandler onWebRequest;
    };

    /// Throws if a port is taken.
    Network(const Clock& clock, int gamePort, int webPort, Handlers handlers);
    ~Network();

    int gamePort() const;
    int webPort() const;

    /// Serves each link a few messages, in turn. True if anything arrived or left, or messages still wait.
    /// With `wait`, and none waiting, first sleeps until something arrives or a moment has passed.
    bool poll(bool wait);
    void send(int link, const CommandMessage& message);
    /// The link has logged in, and may hold what a player's may.
    void admit(int link);
    /// The address that the link comes from.
    std::string peerOf(int link) const;
    /// What was sent before still leaves.
    void close(int link);
    void closeAll();
    void setListening(bool listening);

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace lantern::sandbox
