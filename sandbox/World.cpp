/*
 * Keeps the kingdom's records in memory, read from the database on first use, and ends each
 * transaction by a commit or a rollback. `found` lists a record that will change in `inUse_`;
 * `commit` encodes those, stores the ones that differ and hands out the messages posted meanwhile.
 * In a sweep, `commit` passes them on to `unsaved_` instead, and `endSweep` writes them. Both
 * lists point into `records_`, a map whose entries stay in place until `abandonSweep` clears it.
 */
#include "sandbox/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "protocol/Framing.h"
#include "sandbox/Database.h"
#include "sandbox/Kingdom.pb.h"

namespace lantern::sandbox {

World::World(const Clock& clock, const Path& database, const Path& content, std::uint64_t seed)
    : clock_(clock),
      files_(database.parent_path(), content),
      tables_(files_, Language::English),
      random_(seed),
      seed_(seed),
      lordsRandom_(~seed),
      database_(std::make_unique<Database>(database)) {
    // Reads a record through `database_` and `records_`, so it has to wait for the body, when all
    // members exist.
    resumeChance();
}

World::~World() = default;

Random& World::random() {
    if (!actor_ || !isLord(*actor_)) return random_;
    // Taking the pending seed out makes the first draw of a lord sow the stream and later ones go
    // on in it.
    if (lordsSeed_) lordsRandom_.seed(*std::exchange(lordsSeed_, std::nullopt));
    return lordsRandom_;
}

void World::drawLordsChanceFor(std::int64_t sequence) {
    // Unsigned, so it wraps instead of overflowing. If `~seed_` were 2, event 7 would give
    // 2,000,013 and event 8 the number after it.
    lordsSeed_ = ~seed_ * 1'000'003 + static_cast<std::uint64_t>(sequence);
}

void World::resumeChance() {
    const Chance& chance = readShared<Chance>();
    random_.resume(seed_, chance.players_drawn());
    // With no seed kept, the lords' stream stays as the constructor sowed it.
    if (chance.has_lords_seed()) lordsRandom_.resume(chance.lords_seed(), chance.lords_drawn());
    if (chance.has_lords_pending()) lordsSeed_ = chance.lords_pending();
}

void World::keepChance() {
    // Compared through a read first: asking with `shared` would list the record for saving even in
    // a transaction that drew nothing.
    const Chance& kept = readShared<Chance>();
    // Equal if neither side has a pending seed, or both have the same one.
    const bool pendingKept = kept.has_lords_pending() == lordsSeed_.has_value() &&
                             (!lordsSeed_ || kept.lords_pending() == *lordsSeed_);
    if (kept.players_drawn() == random_.drawn() && kept.has_lords_seed() &&
        kept.lords_seed() == lordsRandom_.sown() && kept.lords_drawn() == lordsRandom_.drawn() && pendingKept)
        return;
    Chance& chance = shared<Chance>();
    chance.set_players_drawn(random_.drawn());
    chance.set_lords_seed(lordsRandom_.sown());
    chance.set_lords_drawn(lordsRandom_.drawn());
    if (lordsSeed_)
        chance.set_lords_pending(*lordsSeed_);
    else
        chance.clear_lords_pending();
}

std::optional<int> World::findAccount(const std::string& name) const {
    return database_->findAccount(name);
}

int World::addAccount(const std::string& name, bool lord) {
    // The bounds keep the two ranges apart, because `isLord` goes by the id alone: 2,000,000 is a
    // player, 2,000,001 a lord.
    return database_->addAccount(name, lord ? FirstLordID : Database::FirstPlayerID,
                                 lord ? std::numeric_limits<int>::max() : FirstLordID);
}

std::string World::accountName(int playerID) const {
    return database_->accountName(playerID);
}

std::vector<int> World::playerIDs() const {
    return database_->playerIDs();
}

std::pair<const World::RecordKey, World::Record>& World::found(int playerID,
                                                               const google::protobuf::Message& prototype,
                                                               const google::protobuf::Descriptor* kind,
                                                               bool willChange) {
    const std::pair key(playerID, kind);
    auto found = records_.find(key);
    if (found == records_.end()) {
        const std::string& kind = key.second->full_name();
        Record loaded{std::unique_ptr<google::protobuf::Message>(prototype.New()),
                      database_->load(playerID, kind)};
        // Thrown before the record enters the map, so a damaged one is not kept in memory.
        if (!loaded.message->ParseFromString(loaded.saved))
            throw std::runtime_error(fmt::format("the saved {} of player {} is damaged", kind, playerID));
        found = records_.emplace(key, std::move(loaded)).first;
    }
    // The flag lets a record into the list once per transaction, however often it is asked for.
    if (willChange && !std::exchange(found->second.inUse, true)) inUse_.push_back(&*found);
    return *found;
}

google::protobuf::Message& World::record(int playerID, const google::protobuf::Message& prototype,
                                         const google::protobuf::Descriptor* kind, bool willChange) {
    Record& record = found(playerID, prototype, kind, willChange).second;
    if (!willChange) return *record.message;
    // The caller may change anything through the reference, so edits of the bytes can no longer
    // account for the whole change.
    record.changedWhole = true;
    // Once per transaction, and after any steps it took: their undoing follows the copy's.
    if (record.undoneBySteps()) copyBeforeThisOne(record);
    return *record.message;
}

World::Record& World::recordToAmend(int playerID, const google::protobuf::Message& prototype,
                                    const google::protobuf::Descriptor* kind) {
    // Takes no copy: `amend` adds the step's undoing itself where the record needs one.
    return found(playerID, prototype, kind, true).second;
}

void World::copyBeforeThisOne(Record& record) {
    if (!record.beforeThisOne) record.beforeThisOne.reset(record.message->New());
    // Not `CopyFrom`, which first walks both messages to check that one does not hold the other.
    record.beforeThisOne->Clear();
    // Merging appends to repeated fields and leaves unset ones alone, hence the clearing before
    // it. The copy's message is kept and refilled by later transactions.
    record.beforeThisOne->MergeFrom(*record.message);
    record.copiedBefore = true;
}

void World::schedule(std::int64_t at, const google::protobuf::Message& event) {
    database_->schedule(at, event.GetDescriptor()->full_name(), event.SerializeAsString());
}

std::optional<Database::Due> World::firstDue() const {
    // Asks by the clock, not by `now()`, which stands at an event's moment while that is served.
    return database_->firstDue(clock_.seconds());
}

void World::unschedule(std::int64_t sequence) {
    database_->unschedule(sequence);
}

void World::wake(int playerID, std::int64_t at) {
    Wake event;
    event.set_player_id(playerID);
    schedule(at, event);
}

std::optional<int> World::allianceOf(int playerID) {
    // A membership has the player's id as its own and the alliance as its owner, so the one ledger
    // answers in both directions.
    const auto membership = ledger<Membership>().find(playerID);
    return membership ? std::optional(membership->record.alliance_id()) : std::nullopt;
}

std::vector<int> World::membersOf(int allianceID) {
    std::vector<int> members;
    for (const std::int64_t id : ledger<Membership>().idsOwnedBy(allianceID))
        members.push_back(static_cast<int>(id));
    return members;
}

int World::memberCount(int allianceID) {
    return static_cast<int>(ledger<Membership>().countOwnedBy(allianceID));
}

void World::post(int playerID, CommandMessage message) {
    outbox_.push_back({playerID, std::move(message)});
}

void World::postToAlliance(int allianceID, const CommandMessage& message) {
    for (const int member : membersOf(allianceID))
        post(member, message);
}

void World::postToKingdom(CommandMessage message, std::vector<int> except) {
    // One letter stands for all the players, and `except` travels with it for whoever delivers it.
    outbox_.push_back({Everyone, std::move(message), std::move(except)});
}

void World::postToWatchers(WorldPoint point, const CommandMessage& message) {
    for (const int playerID : watchersOf(point))
        post(playerID, message);
}

std::vector<int> World::watchersOf(WorldPoint point) const {
    std::vector<int> watchers;
    for (const auto& [playerID, area] : watched_)
        if (area.contains(point)) watchers.push_back(playerID);
    return watchers;
}

void World::request(int playerID, CommandMessage message) {
    // One asked by the kingdom or a player comes after all those kept; one asked while serving another
    // follows it.
    if (servingPath_.empty() && !lastAsked_) lastAsked_ = database_->lastAsked();
    // Padded with zeros so that paths sort as text in the order of their numbers. After 41 comes
    // "000000000042"; a request made while that is served, with three already waiting in
    // `requests_`, gets "000000000042.000003", which sorts before "000000000043".
    std::string path = servingPath_.empty() ? fmt::format("{:012}", ++*lastAsked_)
                                            : fmt::format("{}.{:06}", servingPath_, requests_.size());
    // The frame is encoded here, before the next line moves the message away.
    database_->ask({.path = path, .at = now(), .playerID = playerID, .frame = encodeFrame(message)});
    requests_.push_back({.playerID = playerID, .message = std::move(message), .path = std::move(path)});
}

void World::answered(const std::string& path) {
    database_->answered(path);
}

std::optional<World::Kept> World::firstKept() const {
    const std::optional<Database::Asked> asked = database_->firstAsked();
    if (!asked) return std::nullopt;
    FrameReader reader;
    reader.feed(asked->frame);
    auto message = reader.next();
    // Bytes that do not yield a message stop the serving with an error; the request stays kept.
    if (!message) throw std::runtime_error(fmt::format("a kept request {} is damaged", asked->path));
    return Kept{asked->at,
                {.playerID = asked->playerID, .message = std::move(*message), .path = asked->path}};
}

std::vector<World::Letter> World::commit() {
    // Comes first, as it may add the record of chance to `inUse_`, which is saved below.
    keepChance();
    if (database_->isSweeping()) {
        keepForTheSweep();
        return std::exchange(outbox_, {});
    }
    std::vector<std::string> written;
    for (auto* entry : inUse_) {
        auto& [key, record] = *entry;
        // Added even for an unchanged record that is then skipped: the loop after the commit pairs
        // `written` with `inUse_` by index.
        written.push_back(record.message->SerializeAsString());
        if (written.back() == record.saved) continue;
        database_->store(key.first, key.second->full_name(), written.back());
    }
    database_->commit();

    // Only now: if the disk had failed, rolling back would still need the old bytes.
    for (std::size_t index = 0; index < inUse_.size(); ++index) {
        Record& record = inUse_[index]->second;
        record.saved = std::move(written[index]);
        record.inUse = false;
        record.steps.clear();
        forgetEdits(record);
    }
    inUse_.clear();
    return std::exchange(outbox_, {});
}

/// Within a sweep a record is encoded and written to the file once, at its end, however often its
/// transactions changed it: undoing one of them needs only the copy that it took first.
void World::keepForTheSweep() {
    // Before any flag changes, so that if this throws, `inUse_` and the records still hold what
    // `rollBack` needs.
    database_->commit();
    for (auto* entry : inUse_) {
        Record& record = entry->second;
        record.inUse = false;
        record.copiedBefore = false;
        record.steps.clear();
        // Marks the edits so far as kept; `undo` cuts the list back to this length.
        record.keptEdits = record.edits.size();
        // One change of the whole record rules out the edits for the rest of the sweep.
        record.sweepChangedWhole = record.sweepChangedWhole || std::exchange(record.changedWhole, false);
        if (!std::exchange(record.unsaved, true)) unsaved_.push_back(entry);
    }
    inUse_.clear();
}

void World::rollBack() {
    outbox_.clear();
    requests_.clear();
    // Only memory is restored here. The draws made and the numbers given to requests are not taken
    // back, so a refused transaction can leave a gap in the numbering.
    for (auto* entry : std::exchange(inUse_, {}))
        undo(entry->second);
    database_->rollBack();
}

void World::undo(Record& record) {
    record.inUse = false;
    if (!record.unsaved) {
        // No kept transaction has changed the record since `saved` was set, so those bytes are its
        // state before this one.
        record.message->ParseFromString(record.saved);
    } else {
        if (record.copiedBefore)
            record.message->GetReflection()->Swap(record.message.get(), record.beforeThisOne.get());
        // Backwards, since each step can undo only what it finds right after itself. With steps A
        // and B and then a copy, the swap returns to the moment after B, and then B and A are
        // undone.
        for (auto step = record.steps.rbegin(); step != record.steps.rend(); ++step)
            (*step)(*record.message);
    }
    record.copiedBefore = false;
    record.steps.clear();
    // With three kept edits and two from this transaction, the first three remain.
    record.edits.resize(record.keptEdits);
    record.changedWhole = false;
}

std::string World::encoded(const Record& record) {
    if (!record.sweepChangedWhole) {
        std::string bytes = record.saved;
        // Each edit expects the bytes that the one before it left. The first to fail ends the run,
        // and the half-edited copy is dropped for a whole encoding; `saved` is untouched.
        if (std::ranges::all_of(record.edits, [&](const auto& edit) { return edit(bytes); })) return bytes;
    }
    return record.message->SerializeAsString();
}

void World::forgetEdits(Record& record) {
    record.edits.clear();
    record.keptEdits = 0;
    record.changedWhole = false;
    record.sweepChangedWhole = false;
}

void World::inOneSweep(const std::function<void()>& work, Database::Pouring pouring) {
    // The outer sweep does the writing, so nothing is stored when an inner one ends.
    if (database_->isSweeping()) return work();
    beginSweep(pouring);
    // If this throws, the sweep stays open, and `abandonSweep` is what ends it.
    work();
    endSweep();
}

void World::beginSweep(Database::Pouring pouring) {
    database_->beginSweep(pouring);
}

void World::endSweep() {
    // Call it between transactions: the records are encoded as they stand, with the changes of one
    // still under way.
    storeWhatTheSweepChanged();
    database_->endSweep();
}

void World::storeWhatTheSweepChanged() {
    for (auto* entry : unsaved_) {
        auto& [key, record] = *entry;
        std::string bytes = encoded(record);
        // A record that the sweep changed and then changed back is not written.
        if (bytes != record.saved) database_->store(key.first, key.second->full_name(), bytes);
        record.saved = std::move(bytes);
        record.unsaved = false;
        forgetEdits(record);
    }
    unsaved_.clear();
    database_->commit();
}

void World::abandonSweep() {
    outbox_.clear();
    requests_.clear();
    inUse_.clear();
    unsaved_.clear();
    // Memory is ahead of the file, so every record goes and is read again when next asked for.
    // References got from `state` or `read` end here, and the lists of pointers are emptied first.
    records_.clear();
    database_->abandonSweep();
}

bool World::isSweeping() const {
    return database_->isSweeping();
}

void World::pourJournalIfLong() {
    database_->pourJournalIfLong();
}

}  // namespace lantern::sandbox
