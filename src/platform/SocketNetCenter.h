#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/LNetCenter.h"

namespace lantern {

/// The net center on a real socket: plain on loopback, and TLS with a verified certificate to any other host.
class SocketNetCenter : public LNetCenter {
public:
    /// `trustedCertificates` names a PEM file to trust in place of the system's authorities.
    explicit SocketNetCenter(std::string trustedCertificates = "");
    ~SocketNetCenter() override;

    void connectHost(const std::string& host, int port) override;
    void close() override;
    void poll() override;
    SocketState getState() const override { return state_; }

    void sendCmdP(const CommandMessage& message) override;
    std::size_t getAvailableCmdCount() const override { return received_.size(); }
    std::optional<CommandMessage> takeCmd() override;

private:
    struct Link;

    std::string trustedCertificates_;
    std::unique_ptr<Link> link_;
    SocketState state_ = SocketState::SOCKETUNDEFINED;
    std::deque<CommandMessage> received_;
};

}  // namespace lantern
