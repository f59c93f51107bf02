#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "protocol/Framing.h"
#include "sandbox/Sandbox.h"

namespace lantern {

/// A client of the game port written by hand, from any address of the loopback, that sends what it likes and
/// never waits.
class RawLink {
public:
    RawLink(int port, const std::string& from = "127.0.0.1") {
        const sockaddr_in source{AF_INET, 0, {inet_addr(from.c_str())}};
        bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;
    ~RawLink() { close(socket_); }

    bool isConnected() const { return connected_; }

    /// How much of the bytes the system took; none once the server has closed the link.
    std::size_t write(std::string_view bytes) {
        const ssize_t written = ::send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (written < 0 && errno != EAGAIN) connected_ = false;
        return written > 0 ? static_cast<std::size_t>(written) : 0;
    }

    void send(const CommandMessage& message) { write(encodeFrame(message)); }

    /// The next message from the server, polling it a while; none if the link was closed.
    std::optional<CommandMessage> take(sandbox::Sandbox& server) {
        for (int round = 0; round < 200 && connected_; ++round) {
            if (std::optional<CommandMessage> message = reader_.next()) return message;
            server.poll();
            read();
        }
        return reader_.next();
    }

    /// Whether the server has closed the link, once it has been polled a few times.
    bool isClosedBy(sandbox::Sandbox& server) {
        for (int round = 0; round < 20 && connected_; ++round) {
            server.poll();
            read();
        }
        return !connected_;
    }

private:
    void read() {
        std::array<char, 4096> bytes{};
        for (;;) {
            const ssize_t size = recv(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (size > 0) reader_.feed({bytes.data(), static_cast<std::size_t>(size)});
            if (size == 0 || (size < 0 && errno != EAGAIN)) connected_ = false;
            if (size <= 0) return;
        }
    }

    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    bool connected_ = false;
    FrameReader reader_;
};

}  // namespace lantern
