/*
 * Runs the game's links and the web server on one libevent loop, driven by repeated calls to poll.
 * Each poll lets libevent move bytes, feeds what arrived to each link's frame reader, hands whole
 * messages to the handlers in turn, and lets replies go out before it removes closed links.
 * Closing a link anywhere only sets a flag, and the link is freed at the end of a poll. Limits on
 * size, silence and number keep links that have not been admitted from using up the server.
 */
#include "sandbox/Network.h"

#include <arpa/inet.h>
#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>
#include <event2/listener.h>
#include <malloc.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <utility>

#include "base/Log.h"
#include "base/Owned.h"
#include "protocol/Framing.h"

namespace lantern::sandbox {
namespace {

// The longest that one poll sleeps, 0.2 seconds, so that the caller regains control even when no
// client sends anything.
constexpr timeval LongestSleep{.tv_usec = 200'000};
constexpr int BadRequest = 400;

/// Each link is served at most this many messages a poll, one at a time in turn, so that a link that sends a
/// flood waits on itself and not the others.
constexpr int MessagesPerPoll = 16;
/// A link that has sent this much that waits to be served, or left this much unread of what it was sent,
/// is closed.
constexpr std::size_t MostWaiting = 8 * MaxBodySize;
constexpr std::size_t MostUnsent = 32 * MaxBodySize;
/// A login is a few hundred bytes.
constexpr std::size_t MostWaitingBeforeLogin = 64 << 10;
/// In seconds. The game gives up on a login that is not answered in half of it.
constexpr double MostSilenceBeforeLogin = 60;
/// Links that have not logged in. One more pushes out the oldest of them.
constexpr std::size_t MostStrangers = 64;
/// Beyond these a new link is closed at once, before it costs anything.
constexpr std::size_t MostLinks = 1024;

using Listener = Owned<evconnlistener, evconnlistener_free>;

std::string drain(evbuffer* buffer) {
    std::string bytes(evbuffer_get_length(buffer), '\0');
    evbuffer_remove(buffer, bytes.data(), bytes.size());
    return bytes;
}

// Binds to the IPv4 loopback address, so only connections made on this machine arrive. The address
// may be reused, which lets a listener that was closed open again on the same port while old
// connections are still winding down.
Listener listenOn(event_base* base, int port, evconnlistener_cb onAccept, void* context) {
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    Listener listener(evconnlistener_new_bind(
        base, onAccept, context, LEV_OPT_CLOSE_ON_FREE | LEV_OPT_CLOSE_ON_EXEC | LEV_OPT_REUSEABLE, -1,
        reinterpret_cast<const sockaddr*>(&address), sizeof address));
    if (!listener) throw std::runtime_error(fmt::format("the sandbox cannot listen on port {}", port));

    // Accepted sockets inherit this.
    const int on = 1;
    // Small frames then leave at once and do not wait to be joined with later ones.
    setsockopt(evconnlistener_get_fd(listener.get()), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return listener;
}

// Asked of the socket itself, because a wanted port of 0 lets the system choose one.
int portOf(const Listener& listener) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(evconnlistener_get_fd(listener.get()), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// A name that comes again replaces the earlier value: "a=1&a=2" leaves 2. Text that does not parse
// adds nothing.
void addFields(TextMap& fields, const char* encoded) {
    evkeyvalq pairs{};
    if (!encoded || evhttp_parse_query_str(encoded, &pairs) != 0) return;
    for (const evkeyval* pair = pairs.tqh_first; pair; pair = pair->next.tqe_next)
        fields[pair->key] = pair->value;
    evhttp_clear_headers(&pairs);
}

// The host without its port, so that all connections from one host give the same text. Empty if it
// cannot be written out.
std::string addressText(const sockaddr* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* host =
        address->sa_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    return inet_ntop(address->sa_family, host, text.data(), text.size()) ? text.data() : "";
}

/// Decoded once. Nothing if it holds a byte below a blank, such as a NUL that would cut a file's name short.
std::optional<WebRequest> decode(evhttp_request* request) {
    const evhttp_uri* uri = evhttp_request_get_evhttp_uri(request);
    const char* encodedPath = evhttp_uri_get_path(uri);
    std::size_t size = 0;
    const Owned<char, free> path(evhttp_uridecode(encodedPath ? encodedPath : "", 0, &size));
    WebRequest decoded{.path = std::string(path.get(), size)};
    if (std::ranges::any_of(decoded.path, [](unsigned char byte) { return byte < ' '; })) return std::nullopt;

    // The query comes first and the body second, so a field in the body wins over one of the same
    // name in the query.
    addFields(decoded.fields, evhttp_uri_get_query(uri));
    addFields(decoded.fields, drain(evhttp_request_get_input_buffer(request)).c_str());
    return decoded;
}

}  // namespace

/// libevent's callbacks only gather bytes. Messages are handed on outside them, where closing a link is safe.
class Network::Loop {
public:
    Loop(const Clock& clock, int wantedGamePort, int wantedWebPort, Handlers handlers)
        : gamePort(wantedGamePort), clock_(clock), handlers_(std::move(handlers)) {
        // Otherwise a write to a socket whose other end has gone could end the whole process; now
        // the write just fails.
        std::signal(SIGPIPE, SIG_IGN);
        setListening(true);
        // Kept so that a later setListening opens the same port again, even if the system chose
        // it.
        gamePort = portOf(listener_);

        Listener web = listenOn(base_.get(), wantedWebPort, nullptr, nullptr);
        webPort = portOf(web);
        // The HTTP server puts its own accept callback on the listener and owns it from here, so
        // the port is read beforehand.
        evhttp_bind_listener(http_.get(), web.release());
        evhttp_set_max_body_size(http_.get(), MaxBodySize);
        evhttp_set_max_headers_size(http_.get(), MaxBodySize);
        evhttp_set_gencb(http_.get(), onWebRequest, this);
    }

    // Returns true if anything happened or a message still waits, which tells the caller to poll
    // again soon. If a link holds 20 messages and the others none, 16 are served, 4 wait, and the
    // next poll does not sleep.
    bool poll(bool wait) {
        if (wait && !isAnyWaiting()) {
            // EVLOOP_ONCE blocks until some event fires; the alarm makes sure that one does.
            evtimer_add(alarm_.get(), &LongestSleep);
            event_base_loop(base_.get(), EVLOOP_ONCE);
        }
        turn();
        for (auto& [id, link] : links)
            gather(id, link);
        closeSilentStrangers();
        serveInTurn();
        // Writes out what the handlers sent before closed links are freed. A kicked player's last
        // message depends on this, as its link is already marked as closing.
        if (busy) turn();
        removeClosedLinks();
        // The exchange comes first so that the flag is cleared on each poll, whatever else waits.
        return std::exchange(busy, false) || isAnyWaiting();
    }

    void setListening(bool listening) {
        // The old listener goes first, or the new one would find its port taken. With false, new
        // game links stop while open ones and the web server go on.
        listener_.reset();
        if (listening) listener_ = listenOn(base_.get(), gamePort, onAccept, this);
    }

    struct Link {
        Owned<bufferevent, bufferevent_free> stream;
        FrameReader reader;
        std::string peer;
        // Set when the link is accepted and whenever bytes arrive.
        double heardAt = 0;
        // Set through Network::admit once the gateway check has passed. An admitted link has a
        // larger allowance of waiting bytes and is not closed for silence or to make room.
        bool admitted = false;
        // The link is no longer served or sent to, but stays in the map until removeClosedLinks,
        // so references to it hold for the rest of the poll.
        bool closing = false;
    };

    int gamePort = 0;
    int webPort = 0;
    bool busy = false;

private:
    void turn() { event_base_loop(base_.get(), EVLOOP_NONBLOCK); }

    // Moves what libevent has read into the frame reader, then holds the link to its limits. Both
    // directions count: bytes not yet served, and replies the client has not taken.
    void gather(int id, Link& link) {
        const std::string bytes = drain(bufferevent_get_input(link.stream.get()));
        if (!bytes.empty()) link.heardAt = clock_.now();
        link.reader.feed(bytes);
        const std::size_t unsent = evbuffer_get_length(bufferevent_get_output(link.stream.get()));
        const std::size_t mostWaiting = link.admitted ? MostWaiting : MostWaitingBeforeLogin;
        if (link.closing || (link.reader.unread() <= mostWaiting && unsent <= MostUnsent)) return;
        logWarning("sandbox: link {} has more waiting than a client may{}; it is closed", id,
                   link.admitted ? "" : " before its login");
        link.closing = true;
    }

    void closeSilentStrangers() {
        for (auto& [id, link] : links) {
            if (!isStranger(link) || clock_.now() - link.heardAt <= MostSilenceBeforeLogin) continue;
            logInfo("sandbox: link {} has been silent too long before its login; it is closed", id);
            link.closing = true;
        }
    }

    bool isStranger(const Link& link) const { return !link.admitted && !link.closing; }

    /// Room for one more stranger, made by closing the oldest.
    void makeRoomForStranger() {
        const auto isStrangers = [this](const auto& entry) { return isStranger(entry.second); };
        if (static_cast<std::size_t>(std::ranges::count_if(links, isStrangers)) < MostStrangers) return;
        // Ids only rise and the map is sorted by them, so the first stranger found is the oldest.
        const auto oldest = std::ranges::find_if(links, isStrangers);
        logInfo("sandbox: too many links wait for their login; the oldest, {}, is closed", oldest->first);
        oldest->second.closing = true;
    }

    // One message from each link per round, so a link with a single message waits for at most one
    // from each of the others. Stops early after a round in which no link had any.
    void serveInTurn() {
        for (int round = 0; round < MessagesPerPoll; ++round) {
            bool hasServed = false;
            // Handlers may send to, admit or close links meanwhile; none of these adds or erases
            // an entry in the map.
            for (auto& [id, link] : links)
                hasServed = serveOne(id, link) || hasServed;
            if (!hasServed) return;
        }
    }

    // Returns whether a message was handed on. A link marked as closing is skipped even if whole
    // messages from it still wait.
    bool serveOne(int id, Link& link) {
        if (link.closing) return false;
        std::optional<CommandMessage> message = link.reader.next();
        if (link.reader.broken()) {
            logWarning("sandbox: a client sent a frame that is too long; its link is closed");
            link.closing = true;
        }
        if (!message) return false;
        busy = true;
        handlers_.onMessage(id, *message);
        return true;
    }

    // Closing links do not count, as their messages will not be served.
    bool isAnyWaiting() const {
        return std::ranges::any_of(links, [](const auto& entry) {
            return !entry.second.closing && entry.second.reader.hasMessage();
        });
    }

    void removeClosedLinks() {
        const auto removed = std::erase_if(links, [this](const auto& entry) {
            // Told just before the link is erased, so the handler can drop what it keeps under
            // that id.
            if (entry.second.closing) handlers_.onClosed(entry.first);
            return entry.second.closing;
        });
        if (removed == 0) return;
        // A freed stream closes its socket in the loop's next turn. What the links held goes back to the
        // system, and not only to the heap, so that a crowd of links leaves no lasting mark.
        turn();
        malloc_trim(0);
    }

    static void onAccept(evconnlistener*, evutil_socket_t socket, sockaddr* peer, int, void* context) {
        Loop& self = *static_cast<Loop*>(context);
        // Links marked as closing but not yet removed count here too. The socket has no stream
        // yet, so it is closed by hand.
        if (self.links.size() >= MostLinks) {
            logInfo("sandbox: {} links are open; a new one is closed", self.links.size());
            evutil_closesocket(socket);
            return;
        }
        self.makeRoomForStranger();
        // Ids are not used again while the loop lives, so a late reply to a link that is gone
        // cannot reach a newer one.
        Link& link = self.links[++self.lastLink_];
        link.peer = addressText(peer);
        link.heardAt = self.clock_.now();
        link.stream.reset(bufferevent_socket_new(self.base_.get(), socket, BEV_OPT_CLOSE_ON_FREE));
        const auto onEnd = [](bufferevent*, short, void* ended) {
            static_cast<Link*>(ended)->closing = true;
        };
        // No read callback is needed, since gather empties the input buffer on each poll. The
        // pointer to the link stays good because a map does not move its entries.
        bufferevent_setcb(link.stream.get(), nullptr, nullptr, onEnd, &link);
        bufferevent_enable(link.stream.get(), EV_READ | EV_WRITE);
        self.busy = true;
    }

    // Unlike game messages, a web request is answered inside libevent's callback, during a turn of
    // the loop.
    static void onWebRequest(evhttp_request* request, void* context) {
        Loop& self = *static_cast<Loop*>(context);
        const std::optional<WebRequest> decoded = decode(request);
        if (!decoded) logWarning("sandbox: a web request whose path holds a control character is refused");
        const WebAnswer answer =
            decoded ? self.handlers_.onWebRequest(*decoded) : WebAnswer{.status = BadRequest};
        evbuffer_add(evhttp_request_get_output_buffer(request), answer.body.data(), answer.body.size());
        // The body is already in the request's output buffer, so none is passed here; without a
        // reason given, libevent supplies the usual text for the status.
        evhttp_send_reply(request, answer.status, nullptr, nullptr);
        self.busy = true;
    }

    const Clock& clock_;
    Handlers handlers_;
    Owned<event_base, event_base_free> base_{event_base_new()};
    // Its callback does nothing: firing is enough to wake the loop.
    Owned<event, event_free> alarm_{event_new(
        base_.get(), -1, 0, [](evutil_socket_t, short, void*) {}, nullptr)};
    Owned<evhttp, evhttp_free> http_{evhttp_new(base_.get())};
    Listener listener_;
    int lastLink_ = 0;

public:
    // Declared after the event base and so destroyed before it, as the streams held here need the
    // base while they are freed.
    std::map<int, Link> links;
};

Network::Network(const Clock& clock, int gamePort, int webPort, Handlers handlers)
    : loop_(std::make_unique<Loop>(clock, gamePort, webPort, std::move(handlers))) {}

Network::~Network() = default;

int Network::gamePort() const {
    return loop_->gamePort;
}

int Network::webPort() const {
    return loop_->webPort;
}

bool Network::poll(bool wait) {
    return loop_->poll(wait);
}

// Only queues the frame; the bytes leave in a later turn of the loop. Setting busy makes the
// current poll take that turn before it removes links. A link that is unknown or closing is passed
// over in silence.
void Network::send(int link, const CommandMessage& message) {
    const auto found = loop_->links.find(link);
    if (found == loop_->links.end() || found->second.closing) return;

    const std::string frame = encodeFrame(message);
    bufferevent_write(found->second.stream.get(), frame.data(), frame.size());
    loop_->busy = true;
}

void Network::admit(int link) {
    if (const auto found = loop_->links.find(link); found != loop_->links.end())
        found->second.admitted = true;
}

// Empty for an unknown link.
std::string Network::peerOf(int link) const {
    const auto found = loop_->links.find(link);
    return found == loop_->links.end() ? "" : found->second.peer;
}

void Network::close(int link) {
    if (const auto found = loop_->links.find(link); found != loop_->links.end()) found->second.closing = true;
}

// Marks the links only; they are removed, and the handler told of each, in the next poll or at the
// end of the one under way.
void Network::closeAll() {
    for (auto& [id, link] : loop_->links)
        link.closing = true;
}

void Network::setListening(bool listening) {
    loop_->setListening(listening);
}

}  // namespace lantern::sandbox
