#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/constant/Language.h"
#include "base/Numbers.h"
#include "sandbox/Player.h"
#include "sandbox/Web.h"

namespace lantern::sandbox {

class Gateway;
class Network;

/// What an account that the sandbox has not seen begins with.
enum class Start { New, Established };

/// How long the embedded sandbox serves its timeline in one frame, so that the game keeps its pace when many
/// events fall due at once.
inline constexpr auto FrameSlice = std::chrono::milliseconds(2);

/// When a family furnishes a new account: the player and the stores first, then the city, then what stands in
/// it.
enum class Stage { Player, City, Features, Last };

struct Options {
    /// Holds the database.
    Path home;
    Path content = packagedContent();
    Start start = Start::New;
    /// Whether an established account is handed the lead of the alliance it joins.
    bool leads = false;
    /// Whether a new account is led through the tutorial. Without it, one begins with every guide behind it.
    bool tutorial = false;
    /// 0 takes any free port.
    int gamePort = 0;
    int webPort = 0;
    std::uint64_t seed = 1;
    /// How many lords a new kingdom is given; absent, the setting `kingdom_lords`.
    std::optional<int> lords;
    /// The kingdom's own language, in which the lords talk in the chat and write on the boards. Their letters
    /// keep the language of their names.
    Language language = defaultLanguage;
};

/// What befalls a request in place of being served: it is refused with the code, or else goes unanswered.
struct Fault {
    std::optional<int> code;
};
using FaultSource = std::function<std::optional<Fault>(std::string_view requestName)>;

/// Everything outside the client, on loopback: the game server and the web services.
/// Its rules come in families: each <Name>Family.cpp defines `void add<Name>Family(Sandbox&)`, which the
/// build finds. Every request, hook and event of the timeline runs as one transaction, and one that is
/// refused changes nothing.
///
/// The families stand in rings, each using only those below it: economy (goods, buffs, VIP, power, queues),
/// city, world (map, marches, battles), society (alliances, mail, chat, rankings, events), and above them the
/// kingdom's lords. A need that points upward goes through a hook, such as the courier.
class Sandbox {
public:
    /// Throws if the database is damaged or a port is taken.
    Sandbox(const Clock& clock, Options options);
    ~Sandbox();

    /// Serves what has arrived and lets time pass, serving the timeline for at most `slice`: a game that
    /// polls each frame gives it `FrameSlice`, and what is left waits for the next poll, or for the next
    /// request, which drains it all. Never blocks. True if anything arrived or left.
    bool poll(std::chrono::steady_clock::duration slice = std::chrono::steady_clock::duration::max());
    /// The same, but sleeps until something arrives, for a fraction of a second at most.
    void waitAndPoll();
    /// Writes to the file what the last polls served and left open, told to nobody here; whatever else the
    /// sandbox does writes it first anyway. What fails undoes it and throws.
    void save();
    int gamePort() const;
    int webPort() const;
    const Options& options() const { return options_; }
    World& world() { return world_; }

    /// `Reply handler(Player&, const Request&)`: what it returns follows its pushes. One that must reply
    /// before its pushes returns nothing and pushes the reply itself. A refusal is answered with the code in
    /// the reply's error field, along with the request's own fields if both have one type.
    template <class Request, class Reply, class Handler>
    void on(const Command<Request>& request, const Command<Reply>& reply, Handler handler) {
        const auto serve = [=](Player& player, CommandMessage& message) {
            const Request body = readBody<Request>(message);
            if constexpr (std::is_void_v<decltype(handler(player, body))>)
                handler(player, body);
            else
                player.push(reply, handler(player, body));
        };
        const auto refusal = [=](CommandMessage& message, int code) {
            Reply body{};
            if constexpr (std::is_same_v<Request, Reply>) body = readBody<Request>(message);
            return markRefused(body, code) ? std::optional(makeMessage(reply, body)) : std::nullopt;
        };
        addRoute(request.code, {request.name, serve, refusal});
    }

    /// A request that has no reply.
    template <class Request, class Handler>
    void on(const Command<Request>& request, Handler handler) {
        const auto serve = [=](Player& player, CommandMessage& message) {
            handler(player, readBody<Request>(message));
        };
        addRoute(request.code, {request.name, serve, nullptr});
    }

    /// Runs once every family is added, before the timeline first drains and before anyone can ask: where
    /// a new kingdom is peopled. Outside any transaction, so it may add accounts.
    void onStarted(std::function<void()> start) { starters_.push_back(std::move(start)); }
    /// Whether a family answers this request, so that a lord asks only what can be served.
    bool serves(CommandCode code) const { return routes_.contains(code); }
    /// Furnishes a new account. What it pushes is dropped: the client asks for everything when it enters.
    void onNewPlayer(Stage stage, std::function<void(Player&, Start)> furnish);
    /// Brings a player up to the clock: before the player enters (pushes dropped), before each request,
    /// and once a second while the player is here.
    void onTimePassed(std::function<void(Player&)> catchUp);
    /// Serves the events of one type that the world's `schedule` put on the timeline, each at its moment and
    /// as its own transaction. One that is refused is logged and dropped.
    template <class Event>
    void onEvent(std::function<void(World&, const Event&)> handler) {
        const google::protobuf::Descriptor* kind = Event::default_instance().GetDescriptor();
        addEventHandler(kind->full_name(), [kind, handler](World& world, const std::string& bytes) {
            Event event;
            if (!event.ParseFromString(bytes))
                throw std::runtime_error("an event of " + kind->full_name() + " is damaged");
            handler(world, event);
        });
    }
    /// An account that is not a link's: furnished as `start` says if it is new. Not from inside a request or
    /// event.
    std::optional<int> addAccount(const std::string& name, Start start);
    /// The same for a lord, whose id comes from the lords' range.
    std::optional<int> addLord(const std::string& name, Start start);
    /// Runs the hooks of `onTimePassed` for one account, inside the request or event that is under way.
    void bringUpToDate(Player& player);
    /// A request of an account that is not connected, a lord's, served as its own transaction by the handlers
    /// that serve the player, with no fault of the driver's. What it answers goes to nobody. Not from inside
    /// a request or event: those ask the world's `request`. The code that refused it, if one did.
    std::optional<int> act(int playerID, const CommandMessage& request);
    /// Serves every event that has fallen due, in time order. Polling does it too.
    void drainTimeline();
    /// Runs `work` as one transaction of the kingdom's own, as an event is run. Not from inside a request or
    /// event. The code that refused it, if one did.
    std::optional<int> run(const std::function<void()>& work);

    /// Takes the driver's `give` for the objects of one family; the hook returns false for any other.
    void onGive(std::function<bool(Player&, int objectID, Amount count)> give);
    /// A web service. A path that ends in "/" also serves everything below it.
    void serve(std::string path, WebHandler handler);
    /// Whether a web request's proof shows that it comes from a session of the player's that is open now.
    bool provesSession(int playerID, std::string_view proof) const;

    // Set-up and faults, for the driver and the tests. They act on every player who is here.

    /// Runs `change` as one transaction. False if it was refused or nobody is here.
    bool withPlayers(const std::function<void(Player&)>& change);
    bool give(int objectID, Amount count);
    /// Cuts every connection, with no notice.
    void drop();
    void kick();
    /// Closes or reopens the game port, as if the server had gone or come back.
    void setReachable(bool reachable);
    /// The next request of this name is refused, or goes unanswered. False if there is no such request.
    bool refuseNext(std::string_view requestName, int code);
    bool muteNext(std::string_view requestName);
    /// Is asked about every other request, until an empty one takes its place.
    void setFaultSource(FaultSource source) { faultSource_ = std::move(source); }
    void send(CommandCode code, std::string_view body);
    std::vector<std::string_view> requestNames() const;

private:
    friend class Gateway;

    struct Route {
        std::string_view name;
        std::function<void(Player&, CommandMessage&)> serve;
        std::function<std::optional<CommandMessage>(CommandMessage&, int code)> refusal;
    };

    /// False if the reply has no way to say so; a raw one says it through `void setError(int)`.
    template <class Reply>
    static bool markRefused(Reply& reply, int code) {
        if constexpr (ProtoBody<Reply>) {
            return setErrorField(reply, code);
        } else if constexpr (requires { reply.setError(code); }) {
            reply.setError(code);
            return true;
        } else {
            return false;
        }
    }

    static bool setErrorField(google::protobuf::Message& reply, int code);
    void addRoute(CommandCode code, Route route);
    bool addFault(std::string_view requestName, Fault fault);
    std::optional<Fault> takeFault(std::string_view requestName);

    using EventHandler = std::function<void(World&, const std::string& bytes)>;

    void addEventHandler(const std::string& kind, EventHandler handler);
    /// The player's id; a new account is furnished first.
    std::optional<int> admit(const std::string& account, Start start, bool lord = false);
    /// Says once that an established start does not reach an account older than this run.
    void noteOldAccount(const std::string& account, Start start);
    /// A request from a link.
    void handle(int playerID, const CommandMessage& message);
    /// The code that refused it, if any.
    /// `kept` is where a request that an account not connected asked is kept until it is served.
    std::optional<int> serveRequest(int playerID, const CommandMessage& message, std::optional<Fault> fault,
                                    const std::string& kept = {});
    void serveEvent(const Database::Due& due);
    void serveRequests();
    /// The first request kept and not served, at the moment it was asked: what an event asks is served
    /// after it, a request at a time, and what a sandbox stopped before it could serve is served at its
    /// start.
    bool serveFirstKept();
    bool serveFirstDue();
    void deliver(World::Letter& letter);
    void catchUp(int playerID);
    void tick();
    WebAnswer answer(const WebRequest& request);
    /// Commits `work` and delivers its messages, or rolls it back and returns the code that refused it.
    std::optional<int> transact(const std::function<void()>& work);
    void drainTimeline(std::chrono::steady_clock::duration slice);
    /// Whether anything was due.
    bool serveTimeline(std::chrono::steady_clock::duration slice);
    /// Whether a letter reaches a player who is here.
    bool reachesAnyone(const World::Letter& letter) const;
    /// Whether the sweep of the timeline that has just served a poll is to be written to the file now.
    bool mustWrite(const std::vector<World::Letter>& letters) const;

    Options options_;
    World world_;
    std::map<CommandCode, Route> routes_;
    std::map<std::string, Fault, std::less<>> faults_;
    FaultSource faultSource_;
    std::multimap<Stage, std::function<void(Player&, Start)>> furnishers_;
    std::vector<std::function<void(Player&)>> timeHooks_;
    std::vector<std::function<void()>> starters_;
    std::vector<std::function<bool(Player&, int, Amount)>> givers_;
    std::map<std::string, WebHandler> webServices_;
    std::map<std::string, EventHandler> eventHandlers_;
    bool inTransaction_ = false;
    /// While the timeline is served in one sweep, what it posts waits until the sweep is in the file.
    std::optional<std::vector<World::Letter>> held_;
    /// The timeline's sweep that the last polls left open, since that moment: what they served told
    /// nobody who is here, so it is written to the file with what comes next, before anything else is
    /// done or anyone is told anything, or once it is `KeptSweepSeconds` old. A game killed before
    /// then serves it again as it starts, as a kingdom that went on would have.
    std::optional<std::int64_t> sweepKeptSince_;
    static constexpr std::int64_t KeptSweepSeconds = 30;
    /// While an event is served, what it asks is left kept, for the timeline to serve a request at a time.
    bool keepRequests_ = false;
    std::int64_t lastTick_ = 0;
    std::set<std::string, std::less<>> foundedAccounts_;
    bool oldAccountNoted_ = false;
    std::unique_ptr<Gateway> gateway_;
    std::unique_ptr<Network> network_;
};

/// Generated by the build from the family files.
void addAllFamilies(Sandbox& sandbox);

}  // namespace lantern::sandbox
