#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/config/Tables.h"
#include "base/Clock.h"
#include "base/Deployment.h"
#include "base/Files.h"
#include "base/Random.h"
#include "protocol/Cipher.h"
#include "protocol/Command.h"
#include "protocol/WorldPoint.h"
#include "sandbox/Ledger.h"

namespace lantern::sandbox {

class Database;

/// The one kingdom that the sandbox serves; also its id in the server list.
inline constexpr int KingdomID = 1;

/// Players' ids start at 1,000,001 and the lords' here, so that the player's id does not depend on how many
/// lords the kingdom was given.
inline constexpr int FirstLordID = 2'000'001;

inline bool isLord(int playerID) {
    return playerID >= FirstLordID;
}

/// A tile as one number, for the ledgers' `place`: its kingdom, then x and y below 1,000 each.
inline std::int64_t placeOf(WorldPoint point) {
    return (static_cast<std::int64_t>(point.kingdom) * 1000 + point.x) * 1000 + point.y;
}

inline WorldPoint pointOf(std::int64_t place) {
    return {static_cast<int>(place / 1'000'000), static_cast<int>(place / 1000 % 1000),
            static_cast<int>(place % 1000)};
}

/// The tiles that a player's map shows, both corners included.
struct MapArea {
    WorldPoint low;
    WorldPoint high;

    bool contains(WorldPoint point) const {
        return point.kingdom == low.kingdom && point.x >= low.x && point.x <= high.x && point.y >= low.y &&
               point.y <= high.y;
    }
};

/// Everything that the sandbox's rules work on: the saved state of every account and of the kingdom, its
/// timeline, tables, time and chance. State is changed in memory; `commit` saves it and only then releases
/// the messages that tell of it.
///
/// Time is the clock's, except while an event of the timeline is served: then it is the event's moment, so
/// that whatever the event touches is brought up to that moment and no further.
class World {
public:
    /// A letter to `Everyone` goes to every player who is here.
    static constexpr int Everyone = 0;

    struct Letter {
        int playerID;
        CommandMessage message;
        /// Of a letter to `Everyone`, those who do not get it.
        std::vector<int> except = {};
        /// Of a request, where it is kept until it is served.
        std::string path = {};
    };

    /// Throws if the database is damaged, and leaves it as it is.
    World(const Clock& clock, const Path& database, const Path& content, std::uint64_t seed);
    ~World();

    std::int64_t now() const { return moment_ ? *moment_ : clock_.seconds(); }
    /// While an event is served. Only the sandbox sets it.
    void setMoment(std::optional<std::int64_t> moment) { moment_ = moment; }
    const Tables& tables() const { return tables_; }
    /// The game's content, as the client has it.
    const Files& files() const { return files_; }
    /// The lords draw from a chance of their own, so that what they do never changes what the players
    /// draw: the stream is the lords' while one of them acts.
    Random& random();
    /// The lords' chance for an event of the timeline is drawn afresh from the seed and the event, so that a
    /// kingdom started again goes on as one that never stopped.
    void drawLordsChanceFor(std::int64_t sequence);
    /// Who the request or event under way is for; none for the kingdom's own events.
    void actAs(std::optional<int> playerID) { actor_ = playerID; }
    std::optional<int> actor() const { return actor_; }
    /// The settings and the cipher that the web services share with the client.
    const Deployment& deployment() const { return deployment_; }
    RC4Encrypt cipher() const { return RC4Encrypt(deployment_.get("cipher_key")); }

    std::optional<int> findAccount(const std::string& name) const;
    /// Player ids are never used twice. A lord's comes from the lords' range.
    int addAccount(const std::string& name, bool lord = false);
    std::string accountName(int playerID) const;
    std::vector<int> playerIDs() const;

    /// Ask again in every request: only what was asked for since the last commit is saved by the next.
    template <class State>
    State& state(int playerID) {
        return static_cast<State&>(record(playerID, State::default_instance(), kindOf<State>()));
    }

    /// The same, to look at only. Only the records asked for by `state` are saved again, so one that is
    /// only read costs nothing when the request ends.
    template <class State>
    const State& read(int playerID) {
        return static_cast<const State&>(record(playerID, State::default_instance(), kindOf<State>(), false));
    }

    /// A record that belongs to no player, such as the map.
    template <class State>
    State& shared() {
        return state<State>(0);
    }

    /// Changes a record by one small step: `change` changes it and returns how to undo just that, which a
    /// refused transaction calls, the last step first, where `state` would have copied the whole record for
    /// undoing it. For a large record that each transaction changes in a small part.
    ///
    /// What it returns may also say how the step changes the record's encoding, by `encode(bytes)`, which
    /// edits the bytes as they were before the step into those after it and is false if it cannot. Within a
    /// sweep whose transactions change the record only so, it is then written from those edits, not
    /// encoded whole again.
    template <class State, class Change>
    void amend(int playerID, Change&& change) {
        Record& held = recordToAmend(playerID, State::default_instance(), kindOf<State>());
        const auto undo = std::make_shared<decltype(change(std::declval<State&>()))>(
            change(static_cast<State&>(*held.message)));
        if constexpr (requires(std::string & bytes) { undo->encode(bytes); })
            held.edits.push_back([undo](std::string& bytes) { return undo->encode(bytes); });
        else
            held.changedWhole = true;
        if (!held.undoneBySteps()) return;
        held.steps.push_back(
            [undo](google::protobuf::Message& message) { (*undo)(static_cast<State&>(message)); });
    }

    template <class State, class Change>
    void amendShared(Change&& change) {
        amend<State>(0, std::forward<Change>(change));
    }

    template <class State>
    const State& readShared() {
        return read<State>(0);
    }

    /// The one instance of a class that is not saved, such as the hooks that families offer one another.
    template <class Service>
    Service& service() {
        auto& slot = services_[typeid(Service)];
        if (!slot) slot = std::make_shared<Service>();
        return *static_cast<Service*>(slot.get());
    }

    /// A ledger of records that belong to no one player. Cheap to make: ask again in every request.
    template <class Record>
    Ledger<Record> ledger() {
        return Ledger<Record>(*database_);
    }

    /// Puts an event on the timeline; the handler that the sandbox has for its type serves it at `at`, or as
    /// soon as the sandbox runs again after that. Part of the request or event that schedules it.
    void schedule(std::int64_t at, const google::protobuf::Message& event);
    /// Brings an account up to `at` then, whether it is connected or not.
    void wake(int playerID, std::int64_t at);

    /// Alliances: who belongs where, kept with an index from alliance to members.
    std::optional<int> allianceOf(int playerID);
    /// In ascending id.
    std::vector<int> membersOf(int allianceID);
    int memberCount(int allianceID);

    /// Audiences. Each leaves once the state is saved, in the order posted; a player who is away gets
    /// nothing.
    void post(int playerID, CommandMessage message);
    /// Whether the player is in the game to be told anything; everyone until the sandbox says who is.
    bool isHere(int playerID) const { return !presence_ || presence_(playerID); }
    void tellPresence(std::function<bool(int playerID)> isHere) { presence_ = std::move(isHere); }
    /// A request of an account that is not connected, such as a lord's, served as its own transaction once
    /// this one is saved, through the same rules as the player's. It is saved with this one, so that a
    /// sandbox stopped before serving it serves it when it starts again.
    void request(int playerID, CommandMessage message);
    /// While a request kept so is served, those that it asks in turn follow it.
    /// Gives the path served before.
    std::string serving(std::string path) { return std::exchange(servingPath_, std::move(path)); }
    /// Part of the transaction that serves it.
    void answered(const std::string& path);
    struct Kept {
        std::int64_t at;
        Letter request;
    };
    /// The first of those kept and not yet served.
    std::optional<Kept> firstKept() const;
    void postToAlliance(int allianceID, const CommandMessage& message);
    void postToKingdom(CommandMessage message, std::vector<int> except = {});
    /// To the players whose last map request covered the tile.
    void postToWatchers(WorldPoint point, const CommandMessage& message);
    /// What a player's map shows now; forgotten when the sandbox stops.
    void watch(int playerID, MapArea area) { watched_[playerID] = area; }
    /// Whether the player has asked for map data since the sandbox started.
    bool watches(int playerID) const { return watched_.contains(playerID); }
    /// Those whose last map request covered the tile, in ascending id.
    std::vector<int> watchersOf(WorldPoint point) const;

    /// Saves, and returns what was posted since the last commit.
    std::vector<Letter> commit();
    /// The requests made since the last time, once their transaction is saved.
    std::vector<Letter> takeRequests() { return std::exchange(requests_, {}); }
    /// The earliest event that the clock has reached.
    std::optional<Database::Due> firstDue() const;
    void unschedule(std::int64_t sequence);
    void rollBack();
    /// Runs `work`, many transactions in a row that nobody waits for, and writes what they saved to the file
    /// once at the end, each record once however often they changed it. Each is still kept or rolled back
    /// whole. A long sweep, such as the catch-up at the start, also pours the journal into the file only at
    /// its end. Inside another sweep, `work` is part of it.
    void inOneSweep(const std::function<void()>& work,
                    Database::Pouring pouring = Database::Pouring::AtTheEnd);
    /// The same in two steps, for a sweep that goes on over several calls: what its transactions saved is
    /// written to the file by `endSweep`.
    void beginSweep(Database::Pouring pouring);
    void endSweep();
    /// After a failure inside a sweep: what it has not written is undone, and the records are read from the
    /// file again, as it holds them.
    void abandonSweep();
    bool isSweeping() const;
    /// For a moment when the kingdom has nothing else to do: see `Database::pourJournalIfLong`.
    void pourJournalIfLong();

private:
    struct Record {
        std::unique_ptr<google::protobuf::Message> message;
        /// As the file holds it. Once a sweep's transactions have changed it, they are encoded and compared
        /// with this only at its end.
        std::string saved;
        /// In a sweep that has changed it, a copy as its last kept transaction left it, taken as the next
        /// one first asks for it, for undoing that one.
        std::unique_ptr<google::protobuf::Message> beforeThisOne;
        bool inUse = false;
        /// Whether undoing the transaction under way takes `beforeThisOne` rather than `saved`.
        bool copiedBefore = false;
        /// Committed in a sweep, and written to the file at its end if it differs from `saved`.
        bool unsaved = false;
        /// The undoing of the small steps that the transaction under way changed it by, in their order,
        /// from before any copy was taken.
        std::vector<std::function<void(google::protobuf::Message&)>> steps;

        /// Whether undoing the transaction under way needs the steps: neither `saved` nor a copy holds the
        /// record as it was before them.
        bool undoneBySteps() const { return unsaved && !copiedBefore; }

        /// The edits that turn `saved` into the record's encoding, of the steps of the sweep's kept
        /// transactions (the first `keptEdits`) and of the one under way, while no transaction has changed
        /// it otherwise.
        std::vector<std::function<bool(std::string&)>> edits;
        std::size_t keptEdits = 0;
        /// Whether the transaction under way has changed it otherwise, or a kept one of the sweep has.
        bool changedWhole = false;
        bool sweepChangedWhole = false;
    };

    /// Looked up once: records are asked for many times in each event.
    template <class State>
    static const google::protobuf::Descriptor* kindOf() {
        static const google::protobuf::Descriptor* const kind = State::default_instance().GetDescriptor();
        return kind;
    }
    google::protobuf::Message& record(int playerID, const google::protobuf::Message& prototype,
                                      const google::protobuf::Descriptor* kind, bool willChange = true);
    /// As `record`, for a change by steps: no copy is taken.
    Record& recordToAmend(int playerID, const google::protobuf::Message& prototype,
                          const google::protobuf::Descriptor* kind);
    /// Found, or read from the file, and put among those that the transaction under way saves if it
    /// `willChange`.
    std::pair<const std::pair<int, const google::protobuf::Descriptor*>, Record>& found(
        int playerID, const google::protobuf::Message& prototype, const google::protobuf::Descriptor* kind,
        bool willChange);
    /// Leaves the record as the transaction under way found it.
    static void undo(Record& record);
    /// The record's encoding now: from `saved` by the edits of its steps where they can, or whole.
    static std::string encoded(const Record& record);
    /// The record is as the file holds it.
    static void forgetEdits(Record& record);
    void storeWhatTheSweepChanged();
    /// For a record that a sweep has changed, as a transaction first asks to change it.
    static void copyBeforeThisOne(Record& record);
    /// A transaction of a sweep ends: its records are written at the sweep's end.
    void keepForTheSweep();
    /// The streams of chance are saved with each transaction, so that a start goes on where the last
    /// commit left them: a stream begun again from its seed would draw again what was drawn before.
    void resumeChance();
    void keepChance();

    const Clock& clock_;
    Files files_;
    Deployment deployment_{files_};
    Tables tables_;
    Random random_;
    std::uint64_t seed_;
    Random lordsRandom_;
    /// Drawn for the event under way, and sown only once a lord draws: most events draw nothing.
    std::optional<std::uint64_t> lordsSeed_;
    std::optional<int> actor_;
    std::unique_ptr<Database> database_;
    using RecordKey = std::pair<int, const google::protobuf::Descriptor*>;
    std::map<RecordKey, Record> records_;
    /// Those asked for since the last commit, which it saves.
    std::vector<std::pair<const RecordKey, Record>*> inUse_;
    /// Those committed in the sweep under way, in the order they were first changed.
    std::vector<std::pair<const RecordKey, Record>*> unsaved_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<Letter> outbox_;
    std::vector<Letter> requests_;
    std::string servingPath_;
    /// The number of the last request asked outside any other, once it is known.
    std::optional<std::int64_t> lastAsked_;
    std::optional<std::int64_t> moment_;
    std::map<int, MapArea> watched_;
    std::function<bool(int)> presence_;
};

}  // namespace lantern::sandbox
