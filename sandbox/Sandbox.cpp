/*
 * Runs requests, timeline events and web calls through `transact`, which commits the work and then
 * hands out its letters, or rolls it back and returns a code. A link's request enters at `handle`,
 * which first drains the timeline, so that the request sees what fell due before it. The timeline
 * runs many transactions inside one sweep of the database and holds their letters in `held_` until
 * the sweep is written or put off. A sweep that told nobody may stay open between polls, and
 * `transact` closes it before it does other work.
 */
#include "sandbox/Sandbox.h"

#include <algorithm>

#include "app/constant/ErrDefine.h"
#include "base/Log.h"
#include "sandbox/Gateway.h"
#include "sandbox/Kingdom.pb.h"
#include "sandbox/Network.h"

namespace lantern::sandbox {
namespace {

constexpr int NotFound = 404;
constexpr int ServerError = 500;

/// Whose chance the work draws on, until it ends.
class Acting {
public:
    // The former actor is read before `actAs` replaces it, so scopes may nest: a request served
    // from within `run` hands the chance back to the kingdom when it ends.
    Acting(World& world, std::optional<int> playerID) : world_(world), before_(world.actor()) {
        world_.actAs(playerID);
    }
    ~Acting() { world_.actAs(before_); }
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;

private:
    World& world_;
    std::optional<int> before_;
};

}  // namespace

// The world is built from `options_`, not `options`, which has been moved from by then; this
// relies on `options_` being declared before `world_`.
Sandbox::Sandbox(const Clock& clock, Options options)
    : options_(std::move(options)),
      world_(clock, options_.home / "sandbox.db", options_.content, options_.seed),
      gateway_(std::make_unique<Gateway>(*this)) {
    world_.tellPresence([this](int playerID) { return gateway_->isHere(playerID); });
    onEvent<Wake>([this](World& world, const Wake& wake) {
        world.actAs(wake.player_id());
        Player player(world, wake.player_id());
        bringUpToDate(player);
    });
    addAllFamilies(*this);
    // Starters and overdue events share one sweep, and come after the families, whose routes,
    // hooks and event handlers they need.
    world_.inOneSweep([this] {
        for (const auto& start : starters_)
            start();
        // What fell due while the sandbox was stopped happens now, before anyone can ask.
        drainTimeline();
    });
    // The ports open only now, when the timeline is drained. As the last member, the network is
    // also destroyed first, while the gateway that its callbacks use still exists.
    network_ = std::make_unique<Network>(
        clock, options_.gamePort, options_.webPort,
        Network::Handlers{
            .onMessage = [this](int link, CommandMessage& message) { gateway_->onMessage(link, message); },
            .onClosed = [this](int link) { gateway_->onClosed(link); },
            .onWebRequest = [this](const WebRequest& request) { return answer(request); },
        });
}

Sandbox::~Sandbox() {
    // A destructor must not let an exception out, so a failed write is only logged. The members
    // are destroyed after this body, so the world is still there to write.
    try {
        save();
    } catch (const std::exception& error) {
        logProblem("sandbox: the kingdom's last moments cannot be saved: {}", error.what());
    }
}

bool Sandbox::poll(std::chrono::steady_clock::duration slice) {
    drainTimeline(slice);
    tick();
    return network_->poll(false);
}

void Sandbox::waitAndPoll() {
    drainTimeline();
    tick();
    // Nothing is kept unwritten while the server waits, for however long that is.
    save();
    network_->poll(true);
}

int Sandbox::gamePort() const {
    return network_->gamePort();
}

int Sandbox::webPort() const {
    return network_->webPort();
}

void Sandbox::addRoute(CommandCode code, Route route) {
    if (routes_.contains(code)) throw std::logic_error(fmt::format("two families answer {}", route.name));
    routes_.emplace(code, std::move(route));
}

void Sandbox::addEventHandler(const std::string& kind, EventHandler handler) {
    if (!eventHandlers_.emplace(kind, std::move(handler)).second)
        throw std::logic_error(fmt::format("two families serve the event {}", kind));
}

void Sandbox::drainTimeline() {
    drainTimeline(std::chrono::steady_clock::duration::max());
}

/// What falls due in one poll is written to the file before anything of it leaves for a player who is
/// here, with what the polls before it left open; what tells nobody here waits for what comes next (see
/// `sweepKeptSince_`). A poll that finds nothing due pours the journal into the file, so that a busy one
/// seldom has to.
void Sandbox::drainTimeline(std::chrono::steady_clock::duration slice) {
    // A sweep under way without `sweepKeptSince_` belongs to a caller, as in the constructor, and
    // that caller ends it. `held_` stays empty here, so letters go out as each transaction
    // commits.
    if (world_.isSweeping() && !sweepKeptSince_) {
        serveTimeline(slice);
        return;
    }
    held_.emplace();
    bool served = false;
    try {
        // A sweep left open by earlier polls is continued and keeps its first moment, so its age
        // counts from when it was opened.
        std::optional<std::int64_t> since = std::exchange(sweepKeptSince_, std::nullopt);
        if (!since) {
            world_.beginSweep(Database::Pouring::AsItGrows);
            since = world_.now();
        }
        served = serveTimeline(slice);
        // With the limit of 30 seconds, a sweep opened at 1000 that told nobody stays open at 1029
        // and is written at 1030.
        if (mustWrite(*held_) || world_.now() - *since >= KeptSweepSeconds)
            world_.endSweep();
        else
            sweepKeptSince_ = since;
    } catch (...) {
        // The exception may come from the middle of an event, so what serving one sets is put back
        // before the sweep is undone. The held letters go too, since they tell of things undone.
        held_.reset();
        inTransaction_ = false;
        keepRequests_ = false;
        world_.setMoment(std::nullopt);
        world_.serving({});
        world_.abandonSweep();
        throw;
    }
    std::vector<World::Letter> letters = std::move(*held_);
    held_.reset();
    for (World::Letter& letter : letters)
        deliver(letter);
    if (!served) world_.pourJournalIfLong();
}

bool Sandbox::reachesAnyone(const World::Letter& letter) const {
    if (letter.playerID != World::Everyone) return world_.isHere(letter.playerID);
    return std::ranges::any_of(gateway_->playersHere(), [&](int playerID) {
        return std::ranges::count(letter.except, playerID) == 0;
    });
}

bool Sandbox::mustWrite(const std::vector<World::Letter>& letters) const {
    return std::ranges::any_of(letters, [&](const World::Letter& letter) { return reachesAnyone(letter); });
}

void Sandbox::save() {
    if (!std::exchange(sweepKeptSince_, std::nullopt)) return;
    try {
        world_.endSweep();
    } catch (...) {
        world_.abandonSweep();
        throw;
    }
}

bool Sandbox::serveTimeline(std::chrono::steady_clock::duration slice) {
    const auto began = std::chrono::steady_clock::now();
    bool served = false;
    // The time is checked between items, so one long event can outlast the slice, and a slice of
    // zero serves nothing.
    while (std::chrono::steady_clock::now() - began < slice) {
        // Kept requests go before due events, so what one event asked is served before the next
        // event.
        if (!serveFirstKept() && !serveFirstDue()) return served;
        served = true;
    }
    return served;
}

bool Sandbox::serveFirstKept() {
    const std::optional<World::Kept> kept = world_.firstKept();
    if (!kept) return false;
    world_.setMoment(kept->at);
    world_.serving(kept->request.path);
    serveRequest(kept->request.playerID, kept->request.message, std::nullopt, kept->request.path);
    world_.serving({});
    world_.setMoment(std::nullopt);
    return true;
}

bool Sandbox::serveFirstDue() {
    const std::optional<Database::Due> due = world_.firstDue();
    if (!due) return false;
    world_.setMoment(due->at);
    world_.drawLordsChanceFor(due->sequence);
    const Acting kingdom(world_, std::nullopt);
    keepRequests_ = true;
    const auto code = transact([&] { serveEvent(*due); });
    // A commit has already cleared this in `transact`, but a refusal leaves it set, and it must
    // not reach the next transaction.
    keepRequests_ = false;
    if (code) {
        logProblem("sandbox: an event of {} at {} is refused with {} and dropped", due->kind, due->at, *code);
        // The refusal also rolled back the unscheduling done in `serveEvent`. Unless it is done
        // again on its own, the same event comes up again and holds back those behind it.
        transact([&] { world_.unschedule(due->sequence); });
    }
    world_.setMoment(std::nullopt);
    return true;
}

std::optional<int> Sandbox::run(const std::function<void()>& work) {
    if (inTransaction_) throw std::logic_error("the kingdom's work cannot run inside a request");
    const Acting kingdom(world_, std::nullopt);
    return transact(work);
}

void Sandbox::serveEvent(const Database::Due& due) {
    world_.unschedule(due.sequence);
    const auto handler = eventHandlers_.find(due.kind);
    if (handler == eventHandlers_.end())
        throw std::runtime_error(fmt::format("no family serves {}", due.kind));
    handler->second(world_, due.bytes);
}

void Sandbox::onNewPlayer(Stage stage, std::function<void(Player&, Start)> furnish) {
    furnishers_.emplace(stage, std::move(furnish));
}

void Sandbox::onTimePassed(std::function<void(Player&)> catchUp) {
    timeHooks_.push_back(std::move(catchUp));
}

void Sandbox::onGive(std::function<bool(Player&, int, Amount)> give) {
    givers_.push_back(std::move(give));
}

void Sandbox::serve(std::string path, WebHandler handler) {
    webServices_[std::move(path)] = std::move(handler);
}

std::optional<int> Sandbox::addAccount(const std::string& name, Start start) {
    if (inTransaction_) throw std::logic_error("an account cannot be made inside a request");
    return admit(name, start);
}

std::optional<int> Sandbox::addLord(const std::string& name, Start start) {
    if (inTransaction_) throw std::logic_error("a lord cannot be made inside a request");
    return admit(name, start, true);
}

std::optional<int> Sandbox::admit(const std::string& account, Start start, bool lord) {
    if (account.empty()) return std::nullopt;

    std::optional<int> playerID;
    // Finding, creating and furnishing are one transaction, so a refusal leaves no half-made
    // account; the caller then gets no id, even if `playerID` was set.
    const auto refusal = transact([&] {
        playerID = world_.findAccount(account);
        if (playerID) return noteOldAccount(account, start);

        playerID = world_.addAccount(account, lord);
        foundedAccounts_.insert(account);
        const Acting newcomer(world_, playerID);
        Player player(world_, *playerID);
        for (const auto& [stage, furnish] : furnishers_)
            furnish(player, start);
    });
    if (refusal) logProblem("sandbox: a new account could not be furnished (code {})", *refusal);
    return refusal ? std::nullopt : playerID;
}

void Sandbox::noteOldAccount(const std::string& account, Start start) {
    if (start != Start::Established || oldAccountNoted_ || foundedAccounts_.contains(account)) return;
    oldAccountNoted_ = true;
    logWarning(
        "The account \"{}\" exists already and is played as it stands: an established start is only for "
        "a new account, such as one named by --account NAME.",
        account);
}

void Sandbox::handle(int playerID, const CommandMessage& message) {
    drainTimeline();
    const auto found = routes_.find(codeOf(message));
    serveRequest(playerID, message, found == routes_.end() ? std::nullopt : takeFault(found->second.name));
}

std::optional<int> Sandbox::act(int playerID, const CommandMessage& request) {
    if (inTransaction_) throw std::logic_error("a request cannot be served inside another");
    return serveRequest(playerID, request, std::nullopt);
}

std::optional<int> Sandbox::serveRequest(int playerID, const CommandMessage& message,
                                         std::optional<Fault> fault, const std::string& kept) {
    const auto found = routes_.find(codeOf(message));
    if (found == routes_.end()) {
        logProblem("sandbox: unhandled request cmd={:x}, action={:x}", message.Cmd(), message.Action());
        return Err_Bad_Request;
    }
    const Route& route = found->second;
    // A fault without a code means silence: nothing is served or answered, no time passes for the
    // player, and the result looks like a success.
    if (fault && !fault->code) return std::nullopt;

    const Acting asker(world_, playerID);
    // Catching up is a transaction of its own, so the time that has passed stays passed even if
    // the request is refused.
    catchUp(playerID);
    Player player(world_, playerID);
    CommandMessage request = message;
    const auto code = fault ? fault->code : transact([&] {
        // The mark is part of the same transaction as the request's effects, so neither is saved
        // without the other.
        if (!kept.empty()) world_.answered(kept);
        route.serve(player, request);
    });
    // The refusal rolled that mark back as well, so it is set again alone; otherwise the request
    // would be served over and over.
    if (code && !kept.empty()) transact([&] { world_.answered(kept); });
    if (!code || !route.refusal) return code;

    logInfo("sandbox: {} is refused with {}", route.name, *code);
    // The handler could change the copy it was given, so the refusal is built from a fresh one.
    request = message;
    if (auto reply = route.refusal(request, *code)) gateway_->deliver(playerID, std::move(*reply));
    return code;
}

void Sandbox::bringUpToDate(Player& player) {
    for (const auto& hook : timeHooks_)
        hook(player);
}

void Sandbox::catchUp(int playerID) {
    Player player(world_, playerID);
    const auto refusal = transact([&] { bringUpToDate(player); });
    if (refusal) logProblem("sandbox: time cannot pass for player {} (code {})", playerID, *refusal);
}

void Sandbox::tick() {
    if (std::exchange(lastTick_, world_.now()) == world_.now()) return;
    for (const int playerID : gateway_->playersHere())
        catchUp(playerID);
}

bool Sandbox::provesSession(int playerID, std::string_view proof) const {
    return gateway_->provesSession(playerID, proof);
}

WebAnswer Sandbox::answer(const WebRequest& request) {
    // The longest path that fits sorts last.
    const auto service = std::find_if(webServices_.rbegin(), webServices_.rend(), [&](const auto& entry) {
        // The search runs backwards, so with services at `/a/` and `/a/b/`, a request for `/a/b/c`
        // finds `/a/b/` first, while one for `/a/b` goes to `/a/`.
        return entry.first.ends_with('/') ? request.path.starts_with(entry.first)
                                          : request.path == entry.first;
    });
    if (service == webServices_.rend()) {
        // Anyone on this machine may ask for anything; it is no fault of the game.
        logWarning("sandbox: no web service at {}", request.path);
        return {.status = NotFound};
    }

    WebAnswer answer;
    const auto refusal = transact([&] { answer = service->second(request); });
    return refusal ? WebAnswer{.status = ServerError} : answer;
}

std::optional<int> Sandbox::transact(const std::function<void()>& work) {
    int code = Err_Local_Error;
    inTransaction_ = true;
    try {
        // Anything done outside the timeline follows what the polls before it left unwritten.
        if (!held_) save();
        work();
        std::vector<World::Letter> letters = world_.commit();
        // Cleared before letters and requests are dealt with, because each request served below is
        // a transaction of its own.
        inTransaction_ = false;
        for (World::Letter& letter : letters)
            if (held_)
                held_->push_back(std::move(letter));
            else
                deliver(letter);
        // An event's requests are only taken off the list here, and `serveTimeline` finds them
        // again through `firstKept`. Other work has its requests served at once.
        if (std::exchange(keepRequests_, false))
            world_.takeRequests();
        else
            serveRequests();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        code = refusal.code;
    } catch (const MalformedMessage& error) {
        logWarning("sandbox: a request is dropped: {}", error.what());
    } catch (const std::exception& error) {
        logProblem("sandbox: {}", error.what());
    }
    inTransaction_ = false;
    world_.rollBack();
    return code;
}

void Sandbox::deliver(World::Letter& letter) {
    if (letter.playerID != World::Everyone)
        return gateway_->deliver(letter.playerID, std::move(letter.message));
    for (const int playerID : gateway_->playersHere())
        if (std::ranges::count(letter.except, playerID) == 0) gateway_->deliver(playerID, letter.message);
}

/// In the order asked; what they ask in turn follows them.
void Sandbox::serveRequests() {
    for (const World::Letter& request : world_.takeRequests()) {
        // The outer path is restored afterwards because this nests: each request commits through
        // `transact`, which comes back here for what it asked in turn.
        const std::string outer = world_.serving(request.path);
        serveRequest(request.playerID, request.message, std::nullopt, request.path);
        world_.serving(outer);
    }
}

bool Sandbox::setErrorField(google::protobuf::Message& reply, int code) {
    // Names are tried in this order and matched in lower case, so a field `errorCode` is found as
    // `errorcode`. One of another type than int32 is passed over.
    for (const char* name : {"err", "errorcode", "errcode", "error", "result"}) {
        const auto* field = reply.GetDescriptor()->FindFieldByLowercaseName(name);
        if (!field || field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_INT32) continue;
        reply.GetReflection()->SetInt32(&reply, field, code);
        return true;
    }
    return false;
}

bool Sandbox::withPlayers(const std::function<void(Player&)>& change) {
    const std::vector<int> here = gateway_->playersHere();
    const auto refusal = transact([&] {
        // The players share one transaction, so a refusal for one takes the change back for the
        // others too.
        for (const int playerID : here) {
            Player player(world_, playerID);
            change(player);
        }
    });
    return !here.empty() && !refusal;
}

bool Sandbox::give(int objectID, Amount count) {
    return withPlayers([&](Player& player) {
        const auto takes = [&](const auto& giver) { return giver(player, objectID, count); };
        // The first giver that returns true ends the search. If none takes the object, the refusal
        // makes `give` return false.
        require(std::ranges::any_of(givers_, takes), Err_ITEM_NULL);
    });
}

void Sandbox::drop() {
    network_->closeAll();
}

void Sandbox::kick() {
    for (const int playerID : gateway_->playersHere())
        gateway_->kick(playerID);
}

void Sandbox::setReachable(bool reachable) {
    // Listening stops before the links are cut, so that a client that reconnects at once finds the
    // port closed.
    network_->setListening(reachable);
    if (!reachable) drop();
}

bool Sandbox::refuseNext(std::string_view requestName, int code) {
    return addFault(requestName, {code});
}

bool Sandbox::muteNext(std::string_view requestName) {
    return addFault(requestName, {});
}

bool Sandbox::addFault(std::string_view requestName, Fault fault) {
    if (std::ranges::count(requestNames(), requestName) == 0) return false;
    faults_[std::string(requestName)] = fault;
    return true;
}

std::optional<Fault> Sandbox::takeFault(std::string_view requestName) {
    const auto found = faults_.find(requestName);
    // A fault set by name is removed as it is returned, so it strikes once; the fault source is
    // asked only when there is none.
    if (found != faults_.end()) return faults_.extract(found).mapped();
    return faultSource_ ? faultSource_(requestName) : std::nullopt;
}

void Sandbox::send(CommandCode code, std::string_view body) {
    CommandMessage message;
    message.PutCmd(code.cmd);
    message.PutAction(code.action);
    message.WriteBinary(body);
    for (const int playerID : gateway_->playersHere())
        gateway_->deliver(playerID, message);
}

std::vector<std::string_view> Sandbox::requestNames() const {
    // These two are named by hand beside the routes, so that `addFault` accepts them too.
    std::vector names{CTS_ACTION_LOGIN.name, CTS_ACTION_PLAYER_CHECK_REQUEST.name};
    for (const auto& [code, route] : routes_)
        names.push_back(route.name);
    return names;
}

}  // namespace lantern::sandbox
