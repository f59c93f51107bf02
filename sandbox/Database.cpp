/*
 * Keeps a saved game in one SQLite file, with its keys and encoded messages bound as blobs. The
 * constructor makes the file if there is none, opens it, and checks its pages and then the
 * messages in them before anything else may use it. Statements go through `Query`, which binds,
 * steps and resets them. The writing methods call `begin` first, so the first write opens a
 * transaction that `commit` or `rollBack` ends; within a sweep these handle a savepoint inside one
 * larger transaction instead. Reads are remembered in maps that writes and rollbacks must clear,
 * or they would answer with what the file no longer holds.
 */
#include "sandbox/Database.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <sqlite3.h>

#include <utility>

#include "base/Owned.h"
#include "sandbox/GatheredJournal.h"

namespace lantern::sandbox {
/// One statement with its values bound, prepared once for the file and reset when done. Bound texts must
/// outlive it.
class Database::Query {
public:
    // The text is looked up by its address, so `sql` must be a literal or otherwise stay where it
    // is. The values are bound from left to right, to the question marks in that order.
    // `statement_` may be held by reference, since a std::map leaves its entries in place when
    // others are added.
    template <class... Values>
    Query(const Database& database, const char* sql, const Values&... values)
        : database_(database), statement_(database.statements_[sql]) {
        if (statement_.inUse) {
            // The same text, asked again while its rows are still read: a statement of its own.
            owned_ = prepare(sql);
            prepared_ = owned_.get();
        } else {
            // Marked in use only after preparing has succeeded: if that throws, no destructor runs
            // to take the mark away.
            if (!statement_.prepared) statement_.prepared.reset(prepare(sql).release());
            statement_.inUse = true;
            prepared_ = statement_.prepared.get();
        }
        (bind(values), ...);
    }

    // Resetting ends the read, which would otherwise stay open on the connection, and clearing
    // drops the pointers to the caller's texts. A statement of its own is finalized by `owned_`
    // instead.
    ~Query() {
        if (owned_) return;
        sqlite3_reset(prepared_);
        sqlite3_clear_bindings(prepared_);
        statement_.inUse = false;
    }

    // A copy would reset the shared statement while the other one still reads from it.
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// True if there is a row to read.
    bool step() {
        // A write has run to its end after one step and gives SQLITE_DONE; a select gives
        // SQLITE_ROW until its rows run out. Other results throw.
        const int result = sqlite3_step(prepared_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) fail();
        return result == SQLITE_ROW;
    }

    // Columns count from 0, though parameters count from 1. A NULL reads as 0.
    int number(int column = 0) const { return sqlite3_column_int(prepared_, column); }
    std::int64_t integer(int column = 0) const { return sqlite3_column_int64(prepared_, column); }

    // SQLite gives a null pointer for an empty blob as for NULL, so both become an empty string.
    // The length is passed along because encoded messages may contain zero bytes.
    std::string bytes(int column = 0) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(prepared_, column));
        return data ? std::string(data, sqlite3_column_bytes(prepared_, column)) : "";
    }

private:
    Owned<sqlite3_stmt, sqlite3_finalize> prepare(const char* sql) const {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(database_.connection_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) fail();
        return Owned<sqlite3_stmt, sqlite3_finalize>(prepared);
    }

    // Counted up before use, since SQLite numbers the first parameter 1.
    void bind(int value) { sqlite3_bind_int(prepared_, ++bound_, value); }
    void bind(std::int64_t value) { sqlite3_bind_int64(prepared_, ++bound_, value); }

    // Names and kinds are bound as blobs too, and SQLite never holds a blob equal to a text: a
    // kind written in quotes within the SQL would match no row stored through here. SQLITE_STATIC
    // means that SQLite keeps the pointer and makes no copy.
    void bind(const std::string& value) {
        sqlite3_bind_blob64(prepared_, ++bound_, value.data(), value.size(), SQLITE_STATIC);
    }

    // The connection remembers only its latest error, so this must come before another call on it.
    [[noreturn]] void fail() const {
        sqlite3* connection = database_.connection_.get();
        const bool isLocked = sqlite3_errcode(connection) == SQLITE_BUSY;
        database_.fail(isLocked ? "another game has it open" : sqlite3_errmsg(connection));
    }

    const Database& database_;
    Statement& statement_;
    // Empty unless the same text was already being read.
    Owned<sqlite3_stmt, sqlite3_finalize> owned_;
    // Whichever statement this query runs: the shared one or its own.
    sqlite3_stmt* prepared_ = nullptr;
    int bound_ = 0;
};

// SQLite refuses to close a connection that still has statements. The member order sees to it:
// `statements_` is declared after `connection_`, and so is destroyed before it.
void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(Path file) : file_(std::move(file)) {
    // Before SQLite first starts: nothing asks it how much memory it holds, and counting that takes a lock
    // at every allocation.
    static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    static_cast<void>(uncounted);
    // A folder that cannot be made shows up as a failure to create or open the file.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // If the size cannot be read, the call gives the largest number and not 0, so that trouble is
    // left for the opening to report.
    if (!std::filesystem::exists(file_)) create();
    // SQLite would take an empty file for a new database, and so lose a saved game that was cut to nothing.
    else if (std::filesystem::file_size(file_, ignored) == 0)
        fail("it is empty");

    sqlite3* opened = nullptr;
    // Only the sandbox's own thread uses the connection, so SQLite need not lock it at every call.
    const int result = sqlite3_open_v2(file_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                       gatheredJournal());
    // SQLite usually hands out a connection even when opening fails. Owned before the result is
    // looked at, it is closed when `fail` throws. Without SQLITE_OPEN_CREATE, a file that has
    // vanished since is an error and not a new game.
    connection_.reset(opened);
    if (result != SQLITE_OK) fail(sqlite3_errstr(result));

    // Closing would otherwise pour the journal of a killed game into a file that may turn out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Records are cached in memory, so a second sandbox on this file would overwrite the first one's.
    Query(*this, "PRAGMA locking_mode = EXCLUSIVE").step();
    // A sound file gives the single row "ok"; otherwise the rows describe what is wrong.
    if (Query check(*this, "PRAGMA quick_check"); !check.step() || check.bytes() != "ok")
        fail("it is damaged");

    Query(*this, "PRAGMA journal_mode = WAL").step();
    // With this journal the file is synced when the journal is poured and not at each commit. A
    // power cut may lose the latest commits, but leaves the file consistent.
    Query(*this, "PRAGMA synchronous = NORMAL").step();
    // What a transaction of a sweep must be able to undo is kept in memory, not in a file of its own.
    Query(*this, "PRAGMA temp_store = MEMORY").step();
    // In place of SQLite's own pouring, which comes after any commit that finds the journal long.
    sqlite3_wal_hook(opened, &Database::onJournalGrown, this);
    // The tables come before the checks, which select from them and would fail on a file just
    // created. Only once the checks have passed may closing pour the journal again.
    createTables();
    checkRecords();
    checkRows();
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::~Database() = default;

// Runs at each start, so each statement must do no harm to a file that already has its table or
// index. Most columns have no type, so SQLite keeps integers and blobs just as they were bound.
void Database::createTables() {
    for (const char* sql : {
             "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name BLOB UNIQUE NOT NULL)",
             "CREATE TABLE IF NOT EXISTS records (player, kind, bytes, PRIMARY KEY (player, kind))",
             "CREATE TABLE IF NOT EXISTS shared (kind, id, owner, place, bytes, PRIMARY KEY (kind, id))",
             // By id within an owner, so that a page of a long list reads only its own rows, and within
             // a tile, so that its rows come in order without being sorted.
             "DROP INDEX IF EXISTS shared_by_owner",
             "CREATE INDEX IF NOT EXISTS shared_by_owner_and_id ON shared (kind, owner, id)",
             "DROP INDEX IF EXISTS shared_by_place",
             "CREATE INDEX IF NOT EXISTS shared_by_place_and_id ON shared (kind, place, id)",
             "CREATE TABLE IF NOT EXISTS counters (kind PRIMARY KEY, last)",
             "CREATE TABLE IF NOT EXISTS timeline (sequence INTEGER PRIMARY KEY, at, kind, bytes)",
             "CREATE INDEX IF NOT EXISTS timeline_by_time ON timeline (at, sequence)",
             "CREATE TABLE IF NOT EXISTS asked (path PRIMARY KEY, at, player, frame)",
         })
        Query(*this, sql).step();
}

/// Under another name, so that no empty file is ever left where the saved game belongs.
void Database::create() const {
    const Path made = file_.string() + ".new";
    std::error_code error;
    // A leftover of an earlier attempt that was cut short. There is usually none, and `error` is
    // set anew by the rename.
    std::filesystem::remove(made, error);
    // Choosing the journal writes the file's first page.
    sqlite3* opened = nullptr;
    int result =
        sqlite3_open_v2(made.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, gatheredJournal());
    if (result == SQLITE_OK)
        result = sqlite3_exec(opened, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // Closed before the renaming, so that the journal, which is named after the file, is folded in
    // and does not stay behind under the old name. A failed opening may leave a connection too.
    sqlite3_close(opened);
    if (result != SQLITE_OK) fail(sqlite3_errstr(result));

    // The name appears only with a file that already has its first page, so the next start does
    // not take it for an empty one.
    std::filesystem::rename(made, file_, error);
    if (error) fail(error.message());
}

/// SQLite vouches for its pages, not for what is written on them.
void Database::checkRecords() const {
    using namespace google::protobuf;
    // The kind is the full name of a message type. One that the program does not know is passed
    // over here, since `load` reads a record only when asked for its kind.
    for (Query query(*this, "SELECT kind, bytes FROM records"); query.step();) {
        const Descriptor* kind = DescriptorPool::generated_pool()->FindMessageTypeByName(query.bytes(0));
        if (!kind) continue;
        const std::unique_ptr<Message> record(MessageFactory::generated_factory()->GetPrototype(kind)->New());
        if (!record->ParseFromString(query.bytes(1)))
            fail(fmt::format("a record of {} is damaged", kind->name()));
    }
}

void Database::checkRows() const {
    using namespace google::protobuf;
    for (Query query(*this, "SELECT kind, bytes FROM shared UNION ALL SELECT kind, bytes FROM timeline");
         query.step();) {
        const Descriptor* kind = DescriptorPool::generated_pool()->FindMessageTypeByName(query.bytes(0));
        // Stricter than for players' records: here an unknown kind refuses the whole file.
        if (!kind) fail(fmt::format("it holds a record of an unknown kind, {}", query.bytes(0)));
        const std::unique_ptr<Message> record(MessageFactory::generated_factory()->GetPrototype(kind)->New());
        if (!record->ParseFromString(query.bytes(1)))
            fail(fmt::format("a record of {} is damaged", kind->name()));
    }
}

std::optional<int> Database::findAccount(const std::string& name) const {
    Query query(*this, "SELECT id FROM accounts WHERE name = ?", name);
    return query.step() ? std::optional(query.number()) : std::nullopt;
}

// The next id is one above the highest in the range: with `first` 1'000'001 and no account there,
// `max` is NULL and the id is 1'000'001; with 1'000'001 and 1'000'002 taken, it is 1'000'003.
// Accounts outside the range do not count. A name already taken breaks UNIQUE and throws.
int Database::addAccount(const std::string& name, int first, int end) {
    begin();
    playerIDs_.reset();
    Query(*this,
          "INSERT INTO accounts SELECT coalesce(max(id) + 1, ?), ? FROM accounts WHERE id >= ? AND id < ?",
          first, name, first, end)
        .step();
    return findAccount(name).value();
}

std::string Database::accountName(int playerID) const {
    Query query(*this, "SELECT name FROM accounts WHERE id = ?", playerID);
    return query.step() ? query.bytes() : "";
}

std::vector<int> Database::playerIDs() const {
    // An empty list counts as known too, since the optional tells "none" from "not asked yet".
    if (playerIDs_) return *playerIDs_;
    std::vector<int> ids;
    for (Query query(*this, "SELECT id FROM accounts ORDER BY id"); query.step();)
        ids.push_back(query.number());
    return *(playerIDs_ = std::move(ids));
}

// Empty when there is no record, and also for a stored message with nothing set, which encodes to
// no bytes.
std::string Database::load(int playerID, const std::string& kind) const {
    Query query(*this, "SELECT bytes FROM records WHERE player = ? AND kind = ?", playerID, kind);
    return query.step() ? query.bytes() : "";
}

template <class... Values>
bool Database::updated(const char* sql, const Values&... values) {
    Query(*this, sql, values...).step();
    // Counts rows that the WHERE matched, even if their bytes stayed the same. It speaks of the
    // latest write on the connection, so no other may come between.
    return sqlite3_changes(connection_.get()) > 0;
}

void Database::store(int playerID, const std::string& kind, const std::string& bytes) {
    begin();
    if (updated("UPDATE records SET bytes = ? WHERE player = ? AND kind = ?", bytes, playerID, kind)) return;
    Query(*this, "INSERT INTO records VALUES (?, ?, ?)", playerID, kind, bytes).step();
}

std::optional<Database::Row> Database::findRow(const std::string& kind, std::int64_t id) const {
    // Only rows that exist are remembered. A missing id is asked of the file each time, so a row
    // added later is found.
    auto& found = foundRows_[kind];
    if (const auto known = found.find(id); known != found.end()) return known->second;
    Query query(*this, "SELECT id, owner, place, bytes FROM shared WHERE kind = ? AND id = ?", kind, id);
    if (!query.step()) return std::nullopt;
    return found.emplace(id, Row{query.integer(0), query.integer(1), query.integer(2), query.bytes(3)})
        .first->second;
}

template <class... Values>
std::vector<Database::Row> Database::rows(const char* sql, const Values&... values) const {
    // The columns are read by position, so each `sql` passed here must select id, owner, place and
    // bytes in that order.
    std::vector<Row> found;
    for (Query query(*this, sql, values...); query.step();)
        found.push_back({query.integer(0), query.integer(1), query.integer(2), query.bytes(3)});
    return found;
}

std::vector<Database::Row> Database::rowsOwnedBy(const std::string& kind, std::int64_t owner) const {
    auto& known = listed_[kind].byOwner;
    if (const auto found = known.find(owner); found != known.end()) return found->second;
    // One owner, so that the index gives the rows in the order of their ids, with no sorting.
    return known[owner] =
               rows("SELECT id, owner, place, bytes FROM shared WHERE kind = ? AND owner = ? ORDER BY id",
                    kind, owner);
}

std::vector<std::int64_t> Database::idsOwnedBy(const std::string& kind, std::int64_t owner) const {
    auto& known = listed_[kind].idsByOwner;
    if (const auto found = known.find(owner); found != known.end()) return found->second;
    // The index alone answers this, without reading a row.
    std::vector<std::int64_t> ids;
    for (Query query(*this, "SELECT id FROM shared WHERE kind = ? AND owner = ? ORDER BY id", kind, owner);
         query.step();)
        ids.push_back(query.integer(0));
    return known[owner] = std::move(ids);
}

std::vector<Database::Row> Database::newestRowsOwnedBy(const std::string& kind, std::int64_t owner,
                                                       std::int64_t skip, std::int64_t count) const {
    // Not remembered, as each page would be a list of its own. The limit is bound before the
    // offset: `skip` 20 and `count` 10 give the 21st to the 30th newest.
    return rows(
        "SELECT id, owner, place, bytes FROM shared WHERE kind = ? AND owner = ? ORDER BY id DESC LIMIT ? "
        "OFFSET ?",
        kind, owner, count, skip);
}

std::vector<Database::Row> Database::rowsAt(const std::string& kind, std::int64_t place) const {
    auto& known = listed_[kind].byPlace;
    if (const auto found = known.find(place); found != known.end()) return found->second;
    // One tile, so that the index gives the rows in the order of their ids.
    return known[place] =
               rows("SELECT id, owner, place, bytes FROM shared WHERE kind = ? AND place = ? ORDER BY id",
                    kind, place);
}

std::vector<Database::Row> Database::rowsBetween(const std::string& kind, std::int64_t first,
                                                 std::int64_t last) const {
    return rows(
        "SELECT id, owner, place, bytes FROM shared WHERE kind = ? AND id BETWEEN ? AND ? ORDER BY id", kind,
        first, last);
}

std::int64_t Database::countRows(const std::string& kind) const {
    auto& known = listed_[kind].count;
    if (known) return *known;
    Query query(*this, "SELECT count(*) FROM shared WHERE kind = ?", kind);
    query.step();
    return *(known = query.integer());
}

std::int64_t Database::countRowsOwnedBy(const std::string& kind, std::int64_t owner) const {
    // Unlike the lists, these counts outlast a commit; they go when a row of the kind is written
    // or something is rolled back.
    auto& counts = ownedCounts_[kind];
    if (const auto known = counts.find(owner); known != counts.end()) return known->second;
    Query query(*this, "SELECT count(*) FROM shared WHERE kind = ? AND owner = ?", kind, owner);
    query.step();
    return counts[owner] = query.integer();
}

void Database::storeRow(const std::string& kind, const Row& row) {
    // A row written again as the file holds it already, such as an army that an event left as it was.
    if (isHeld(kind, row)) return;
    // From here the order matters: what is remembered goes before the write, so that a failed one
    // leaves no stale row behind.
    begin();
    forget(kind, row.id);
    // Matches only if owner and place are unchanged. A row 7 that moves from tile 100 to 200 is
    // not found at 200, so the insert replaces it under its kind and id, and its index entries
    // move along.
    if (!updated("UPDATE shared SET bytes = ? WHERE kind = ? AND id = ? AND owner = ? AND place = ?",
                 row.bytes, kind, row.id, row.owner, row.place))
        Query(*this, "INSERT OR REPLACE INTO shared VALUES (?, ?, ?, ?, ?)", kind, row.id, row.owner,
              row.place, row.bytes)
            .step();
    // Remembered only after the write, so that storing the same row again is recognised by
    // `isHeld`.
    foundRows_[kind].insert_or_assign(row.id, row);
}

// Looks only at remembered rows: false may also mean that the row was not read yet, and then it is
// simply written.
bool Database::isHeld(const std::string& kind, const Row& row) const {
    const auto rows = foundRows_.find(kind);
    if (rows == foundRows_.end()) return false;
    const auto held = rows->second.find(row.id);
    return held != rows->second.end() && held->second.owner == row.owner && held->second.place == row.place &&
           held->second.bytes == row.bytes;
}

void Database::eraseRow(const std::string& kind, std::int64_t id) {
    begin();
    forget(kind, id);
    Query(*this, "DELETE FROM shared WHERE kind = ? AND id = ?", kind, id).step();
}

// The lists and counts go for the whole kind, because a row that passes from owner 5 to owner 6
// changes both of theirs and only its id is known here.
void Database::forget(const std::string& kind, std::int64_t id) {
    ownedCounts_.erase(kind);
    listed_.erase(kind);
    if (const auto found = foundRows_.find(kind); found != foundRows_.end()) found->second.erase(id);
}

void Database::forgetAll() {
    ownedCounts_.clear();
    listed_.clear();
    playerIDs_.reset();
    foundRows_.clear();
}

// The first call for a kind inserts 1, later ones run into that row and add one: 1, 2, 3. The
// counter is part of the transaction, so a rollback takes it back together with the records
// numbered from it.
std::int64_t Database::newID(const std::string& kind) {
    begin();
    Query(*this, "INSERT INTO counters VALUES (?, 1) ON CONFLICT (kind) DO UPDATE SET last = last + 1", kind)
        .step();
    Query query(*this, "SELECT last FROM counters WHERE kind = ?", kind);
    query.step();
    return query.integer();
}

// SQLite gives a sequence one above the highest still on the timeline, so an event sorts after
// those already waiting for the same moment.
void Database::schedule(std::int64_t at, const std::string& kind, const std::string& bytes) {
    begin();
    Query(*this, "INSERT INTO timeline (at, kind, bytes) VALUES (?, ?, ?)", at, kind, bytes).step();
}

// The event stays on the timeline until `unschedule` is called with its sequence; until then it
// can be found again.
std::optional<Database::Due> Database::firstDue(std::int64_t moment) const {
    Query query(*this,
                "SELECT sequence, at, kind, bytes FROM timeline WHERE at <= ? ORDER BY at, sequence LIMIT 1",
                moment);
    if (!query.step()) return std::nullopt;
    return Due{query.integer(0), query.integer(1), query.bytes(2), query.bytes(3)};
}

void Database::unschedule(std::int64_t sequence) {
    begin();
    Query(*this, "DELETE FROM timeline WHERE sequence = ?", sequence).step();
}

// A path already kept throws, as it is the primary key.
void Database::ask(const Asked& asked) {
    begin();
    Query(*this, "INSERT INTO asked VALUES (?, ?, ?, ?)", asked.path, asked.at, asked.playerID, asked.frame)
        .step();
}

void Database::answered(const std::string& path) {
    begin();
    Query(*this, "DELETE FROM asked WHERE path = ?", path).step();
}

std::int64_t Database::lastAsked() const {
    // The first twelve bytes of a path are read as a number: one that starts with 000000000042
    // gives 42. Paths that extend it start alike, so they do not raise the result.
    Query query(*this, "SELECT coalesce(max(CAST(substr(path, 1, 12) AS INTEGER)), 0) FROM asked");
    query.step();
    return query.integer();
}

std::optional<Database::Asked> Database::firstAsked() const {
    // Blobs are compared byte by byte, and a path comes before the longer ones that begin with it.
    Query query(*this, "SELECT path, at, player, frame FROM asked ORDER BY path LIMIT 1");
    if (!query.step()) return std::nullopt;
    return Asked{query.bytes(0), query.integer(1), static_cast<int>(query.integer(2)), query.bytes(3)};
}

void Database::commit() {
    if (!sweeping_) {
        if (inTransaction()) Query(*this, "COMMIT").step();
        listed_.clear();
        return;
    }
    failIfSweepUndone();
    // Releasing keeps the changes in the sweep's transaction, which `endSweep` commits. If nothing
    // was written since the last step, no savepoint is open and there is nothing to release.
    if (std::exchange(stepping_, false)) Query(*this, "RELEASE step").step();
}

void Database::rollBack() {
    // First, so that nothing undone is remembered even if the rollback itself throws.
    forgetAll();
    if (!sweeping_) {
        if (inTransaction()) Query(*this, "ROLLBACK").step();
        return;
    }
    // Whatever failed, the sweep cannot go on without what it wrote before.
    failIfSweepUndone();
    if (!std::exchange(stepping_, false)) return;
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it must be released as
    // well.
    Query(*this, "ROLLBACK TO step").step();
    Query(*this, "RELEASE step").step();
}

void Database::beginSweep(Pouring pouring) {
    if (inTransaction()) throw std::logic_error("a sweep cannot begin inside a transaction");
    sweeping_ = true;
    pouring_ = pouring;
    sweepBegun_ = false;
}

void Database::endSweep() {
    if (stepping_) throw std::logic_error("a sweep cannot end inside one of its transactions");
    failIfSweepUndone();
    // `sweeping_` must still be set during this commit: `onJournalGrown` runs within it and, for a
    // sweep that pours at the end, leaves the journal to the checkpoint below.
    if (std::exchange(sweepBegun_, false)) Query(*this, "COMMIT").step();
    sweeping_ = false;
    listed_.clear();
    if (pouring_ == Pouring::AsItGrows) return;
    // Pours the journal and cuts its file to nothing, so a long sweep does not leave a large one
    // on disk.
    Query(*this, "PRAGMA wal_checkpoint(TRUNCATE)").step();
    journalPages_ = 0;
}

void Database::abandonSweep() {
    forgetAll();
    sweeping_ = false;
    sweepBegun_ = false;
    stepping_ = false;
    // SQLite may have rolled back by itself already, and another ROLLBACK would then be an error.
    // It also undoes a savepoint still open.
    if (inTransaction()) Query(*this, "ROLLBACK").step();
}

// On some errors, such as a full disk, SQLite rolls back the whole transaction by itself. Without
// this check the next write would open a new one, and the sweep's later steps would be kept
// without the earlier ones.
void Database::failIfSweepUndone() const {
    if (sweepBegun_ && !inTransaction()) fail("a failure undid the transactions written together");
}

int Database::onJournalGrown(void* database, sqlite3*, const char*, int pages) {
    auto& self = *static_cast<Database*>(database);
    self.journalPages_ = pages;
    // A long sweep pours its journal once, at its end.
    const bool waitsForTheEnd = self.sweeping_ && self.pouring_ == Pouring::AtTheEnd;
    // A commit that leaves 1200 pages pours them; one that leaves 1199 does not, but
    // `pourJournalIfLong` would, from 300 on.
    if (pages >= pagesPouredAtOnce && !waitsForTheEnd) self.pourJournal();
    return SQLITE_OK;
}

void Database::pourJournalIfLong() {
    if (journalPages_ >= pagesPouredWhenQuiet && !inTransaction()) pourJournal();
}

/// As much as no reader holds back; the connection holds the file alone, so all of it.
void Database::pourJournal() {
    // Passive, so it waits for nobody, and its result is not looked at: pages left over stay in
    // the journal, and the next commit reports the length anew.
    sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    journalPages_ = 0;
}

// Called before each write, and does nothing once the transaction is open. In a sweep of two steps
// that both write, the file sees BEGIN, SAVEPOINT, RELEASE, SAVEPOINT, RELEASE and, from
// `endSweep`, COMMIT.
void Database::begin() {
    if (!inTransaction()) {
        // Must come before BEGIN, after which an undone sweep could no longer be told from one in
        // order.
        if (sweeping_) failIfSweepUndone();
        Query(*this, "BEGIN").step();
        sweepBegun_ = sweeping_;
    }
    if (sweeping_ && !std::exchange(stepping_, true)) Query(*this, "SAVEPOINT step").step();
}

bool Database::inTransaction() const {
    // SQLite leaves autocommit between BEGIN and the end of the transaction. It is asked each
    // time, as a flag kept here would miss a rollback that SQLite made by itself.
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

void Database::fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("the saved game {} cannot be used: {}", file_.string(), reason));
}

}  // namespace lantern::sandbox
