#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "protocol/CommandMessage.h"

namespace lantern {

enum class SocketState { SOCKETUNDEFINED, SOCKETCONNECTED, SOCKETDISCONNECTED, SOCKETWILLDISCONNECT };

/// The game socket and its framing. Nothing here blocks.
class LNetCenter {
public:
    virtual ~LNetCenter() = default;

    /// Starts one attempt. The state is undefined until it has an outcome.
    virtual void connectHost(const std::string& host, int port) = 0;
    /// Afterwards the state is disconnected; logging out depends on that.
    virtual void close() = 0;
    /// Moves bytes both ways; called once a frame.
    virtual void poll() = 0;
    virtual SocketState getState() const = 0;

    /// A message sent while the socket is down is dropped.
    virtual void sendCmdP(const CommandMessage& message) = 0;
    virtual std::size_t getAvailableCmdCount() const = 0;
    virtual std::optional<CommandMessage> takeCmd() = 0;
};

}  // namespace lantern
