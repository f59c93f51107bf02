/*
 * Carries framed messages over one libevent connection without a thread: the loop turns only when
 * poll, a send or the end of a link runs it. Its callbacks merely set flags and feed the frame
 * reader; poll then turns these into queued messages and a new state. A lost link is dropped and
 * stays so until connectHost makes a fresh one.
 */
#include "platform/SocketNetCenter.h"

#include <arpa/inet.h>
#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/bufferevent_ssl.h>
#include <event2/dns.h>
#include <event2/event.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>

#include <csignal>

#include "base/Log.h"
#include "base/Owned.h"
#include "protocol/Framing.h"

namespace lantern {
namespace {

constexpr timeval AttemptTimeout{.tv_sec = 8};

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "::1";
}

void freeResolver(evdns_base* resolver) {
    // The 1 makes pending look-ups fail through their callbacks instead of vanishing.
    evdns_base_free(resolver, 1);
}

/// A session that accepts only a certificate made out to `host`.
SSL* newSession(const std::string& host, const std::string& trustedCertificates) {
    // The session holds its own reference to the context, so this one may go at the end of the
    // function.
    const Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    if (trustedCertificates.empty())
        SSL_CTX_set_default_verify_paths(context.get());
    else
        SSL_CTX_load_verify_file(context.get(), trustedCertificates.c_str());

    Owned<SSL, SSL_free> session(SSL_new(context.get()));
    if (!session || SSL_set1_host(session.get(), host.c_str()) != 1) return nullptr;
    // Server name indication, for a host that serves several certificates; the check uses the name
    // set above.
    SSL_set_tlsext_host_name(session.get(), host.c_str());
    return session.release();
}

}  // namespace

/// One attempt and the connection that it may become.
struct SocketNetCenter::Link {
    // Declared first and so destroyed last, since the resolver and the stream live on it.
    Owned<event_base, event_base_free> loop{event_base_new()};
    Owned<evdns_base, freeResolver> resolver;
    Owned<bufferevent, bufferevent_free> stream;
    FrameReader reader;
    bool connected = false;
    bool lost = false;

    ~Link() {
        // A cancelled look-up lets go of the stream only in the loop's next turn.
        stream.reset();
        resolver.reset();
        turn();
    }

    // True means only that the attempt has begun; onEvent brings the outcome.
    bool open(const std::string& host, int port, const std::string& trustedCertificates) {
        if (isLoopback(host)) {
            stream.reset(bufferevent_socket_new(loop.get(), -1, BEV_OPT_CLOSE_ON_FREE));
        } else if (SSL* session = newSession(host, trustedCertificates)) {
            resolver.reset(evdns_base_new(loop.get(), EVDNS_BASE_INITIALIZE_NAMESERVERS));
            // The stream takes over the session and frees it with itself.
            stream.reset(bufferevent_openssl_socket_new(loop.get(), -1, session, BUFFEREVENT_SSL_CONNECTING,
                                                        BEV_OPT_CLOSE_ON_FREE));
        }
        if (!stream) return false;

        bufferevent_setcb(stream.get(), onReadable, nullptr, onEvent, this);
        bufferevent_set_timeouts(stream.get(), &AttemptTimeout, &AttemptTimeout);
        bufferevent_enable(stream.get(), EV_READ | EV_WRITE);
        // On loopback the resolver is null: the host is then a numeric address and needs no
        // look-up.
        return bufferevent_socket_connect_hostname(stream.get(), resolver.get(), AF_UNSPEC, host.c_str(),
                                                   port) == 0;
    }

    /// Runs until nothing more is ready.
    void turn() const { event_base_loop(loop.get(), EVLOOP_NONBLOCK); }

    static void onReadable(bufferevent* stream, void* self) {
        std::string bytes(evbuffer_get_length(bufferevent_get_input(stream)), '\0');
        bufferevent_read(stream, bytes.data(), bytes.size());
        static_cast<Link*>(self)->reader.feed(bytes);
    }

    static void onEvent(bufferevent* stream, short events, void* self) {
        Link& link = *static_cast<Link*>(self);
        // End of stream, an error and a timeout all count as a loss.
        if (!(events & BEV_EVENT_CONNECTED)) {
            link.lost = true;
            return;
        }
        link.connected = true;
        // The timeouts were for the attempt; left on, they would end a connection that is quiet
        // for 8 seconds.
        bufferevent_set_timeouts(stream, nullptr, nullptr);
        const int on = 1;
        // Small frames leave at once instead of waiting for earlier ones to be acknowledged.
        setsockopt(bufferevent_getfd(stream), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
};

SocketNetCenter::SocketNetCenter(std::string trustedCertificates)
    : trustedCertificates_(std::move(trustedCertificates)) {
    // Writing to a socket that the peer has closed must fail, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
}

SocketNetCenter::~SocketNetCenter() = default;

void SocketNetCenter::connectHost(const std::string& host, int port) {
    received_.clear();
    state_ = SocketState::SOCKETUNDEFINED;
    link_ = std::make_unique<Link>();
    // A failure here shows only at the next poll, so the state is undefined until then. The name
    // localhost would otherwise take the TLS road.
    if (!link_->open(host == "localhost" ? "127.0.0.1" : host, port, trustedCertificates_))
        link_->lost = true;
}

void SocketNetCenter::close() {
    link_.reset();
    received_.clear();
    state_ = SocketState::SOCKETDISCONNECTED;
}

void SocketNetCenter::poll() {
    if (!link_) return;

    link_->turn();
    // Whole frames are taken before the loss is looked at, so messages that came just ahead of a
    // hang-up can still be read after the link is gone.
    while (auto message = link_->reader.next())
        received_.push_back(std::move(*message));

    if (link_->reader.broken()) logWarning("the server sent a frame that is too long; the link is closed");
    if (link_->lost || link_->reader.broken()) {
        link_.reset();
        state_ = SocketState::SOCKETDISCONNECTED;
    } else if (link_->connected) {
        state_ = SocketState::SOCKETCONNECTED;
    }
}

void SocketNetCenter::sendCmdP(const CommandMessage& message) {
    if (state_ != SocketState::SOCKETCONNECTED) return;

    const std::string frame = encodeFrame(message);
    bufferevent_write(link_->stream.get(), frame.data(), frame.size());
    // A request should not wait a frame before it leaves.
    link_->turn();
}

std::optional<CommandMessage> SocketNetCenter::takeCmd() {
    if (received_.empty()) return std::nullopt;

    CommandMessage message = std::move(received_.front());
    received_.pop_front();
    return message;
}

}  // namespace lantern
