#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lantern::sandbox {

/// The one SQLite file: accounts, each player's records, the kingdom's shared records and its timeline, all
/// as encoded messages. Any failure throws.
class Database {
public:
    /// A record of the kingdom that belongs to no one player. `owner` (a player or an alliance) and `place`
    /// (a packed tile) are indexed, 0 where the kind has none.
    struct Row {
        std::int64_t id = 0;
        std::int64_t owner = 0;
        std::int64_t place = 0;
        std::string bytes;
    };

    /// An event on the timeline. Events of one moment fall due in the order they were scheduled.
    struct Due {
        std::int64_t sequence = 0;
        std::int64_t at = 0;
        std::string kind;
        std::string bytes;
    };

    /// A request that an account not connected asked, kept until it is served. Paths sort as they are
    /// served: one asked while serving another extends its path.
    struct Asked {
        std::string path;
        std::int64_t at = 0;
        int playerID = 0;
        std::string frame;
    };

    /// A damaged or empty file is reported and left untouched.
    explicit Database(Path file);
    ~Database();

    /// In reports, an id up to a million names an object of the world and not a player.
    static constexpr int FirstPlayerID = 1'000'001;

    std::optional<int> findAccount(const std::string& name) const;
    /// The next id from `first`, below `end`.
    int addAccount(const std::string& name, int first, int end);
    std::string accountName(int playerID) const;
    std::vector<int> playerIDs() const;

    std::string load(int playerID, const std::string& kind) const;
    void store(int playerID, const std::string& kind, const std::string& bytes);

    std::optional<Row> findRow(const std::string& kind, std::int64_t id) const;
    std::vector<Row> rowsOwnedBy(const std::string& kind, std::int64_t owner) const;
    /// In ascending order.
    std::vector<std::int64_t> idsOwnedBy(const std::string& kind, std::int64_t owner) const;
    /// A page of them, the highest ids first: `count` rows after the first `skip`.
    std::vector<Row> newestRowsOwnedBy(const std::string& kind, std::int64_t owner, std::int64_t skip,
                                       std::int64_t count) const;
    std::vector<Row> rowsAt(const std::string& kind, std::int64_t place) const;
    /// Ids from `first` to `last`, both included, in ascending order.
    std::vector<Row> rowsBetween(const std::string& kind, std::int64_t first, std::int64_t last) const;
    std::int64_t countRows(const std::string& kind) const;
    std::int64_t countRowsOwnedBy(const std::string& kind, std::int64_t owner) const;
    void storeRow(const std::string& kind, const Row& row);
    void eraseRow(const std::string& kind, std::int64_t id);
    /// Ids of a kind are never given twice, from 1 up.
    std::int64_t newID(const std::string& kind);

    void schedule(std::int64_t at, const std::string& kind, const std::string& bytes);
    /// The earliest event due at `moment` or before.
    std::optional<Due> firstDue(std::int64_t moment) const;
    void unschedule(std::int64_t sequence);

    void ask(const Asked& asked);
    void answered(const std::string& path);
    /// The number of the last request kept that no other asked, 0 if none is kept.
    std::int64_t lastAsked() const;
    /// The first of those asked and not served, in the order they are to be served.
    std::optional<Asked> firstAsked() const;

    /// The first write opens a transaction; these end it.
    void commit();
    void rollBack();
    /// How a sweep's journal is poured into the file: as it grows, or once at the end of a long sweep.
    enum class Pouring { AsItGrows, AtTheEnd };
    /// Pours the journal into the file if it has grown by a few hundred pages. For a moment when nothing else
    /// is done: a commit pours it only once it has grown several times as long, so that a busy moment, which
    /// has work enough of its own, seldom pays for it.
    void pourJournalIfLong();

    /// Many transactions in a row that nobody waits for, such as the kingdom's catch-up at the start or the
    /// events of one poll: each is still kept or rolled back whole, but all are written to the file together
    /// by `endSweep`. Lost whole if the game stops before the end, to be done again when it runs next. A
    /// failure that undoes what the sweep wrote so far throws, and so does each write after it. The file's
    /// transaction opens with the first write, so a sweep that writes nothing costs nothing.
    void beginSweep(Pouring pouring = Pouring::AtTheEnd);
    void endSweep();
    /// After a failure inside a sweep: whatever it has not written to the file is undone, and transactions
    /// are written one by one again.
    void abandonSweep();
    bool isSweeping() const { return sweeping_; }

private:
    class Query;
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    /// Finalized with the map, before the connection closes, also when the constructor throws.
    struct Statement {
        std::unique_ptr<sqlite3_stmt, Finalizer> prepared;
        bool inUse = false;
    };

    void create() const;
    void createTables();
    void checkRecords() const;
    void checkRows() const;
    /// The rows that `sql` selects, their id, owner, place and bytes in that order.
    template <class... Values>
    std::vector<Row> rows(const char* sql, const Values&... values) const;
    void begin();
    /// Before a row is written: the head counts of its kind, and the row kept under its id.
    void forget(const std::string& kind, std::int64_t id);
    /// After a rollback, when any of it may be gone.
    void forgetAll();
    /// Whether the file holds the row as it is, as found or written in this transaction or one kept since.
    bool isHeld(const std::string& kind, const Row& row) const;
    /// Whether the update found a row to change. A row changed in place stays where it lies in the file, with
    /// its index entries; a replaced one moves, and writes more pages to the journal.
    template <class... Values>
    bool updated(const char* sql, const Values&... values);
    bool inTransaction() const;
    /// A sweep whose transaction the file has undone, after a failure, cannot go on.
    void failIfSweepUndone() const;
    /// After each commit, with the pages that the journal holds.
    static int onJournalGrown(void* database, sqlite3* connection, const char* name, int pages);
    void pourJournal();
    [[noreturn]] void fail(std::string_view reason) const;

    Path file_;
    std::unique_ptr<sqlite3, Closer> connection_;
    /// Prepared once, by the address of their text.
    mutable std::map<const char*, Statement> statements_;
    /// How many rows each owner has, by kind, as counted since a row of that kind was last written or
    /// anything was rolled back: a head count is asked far more often than a member comes or goes.
    mutable std::map<std::string, std::map<std::int64_t, std::int64_t>, std::less<>> ownedCounts_;
    /// The rows found or written by id, as the file holds them within the transaction under way: the same
    /// few, such as memberships, alliances and marches, are asked for many times an event. All are
    /// forgotten when anything is rolled back.
    mutable std::map<std::string, std::unordered_map<std::int64_t, Row>, std::less<>> foundRows_;
    /// What was asked of each kind by owner, by tile and in all, kept likewise until a row of the kind is
    /// written, anything is rolled back or the transaction or sweep ends: a city's armies and the guests on
    /// its tile are asked several times in each of its events.
    struct Listed {
        std::map<std::int64_t, std::vector<Row>> byOwner;
        std::map<std::int64_t, std::vector<Row>> byPlace;
        std::map<std::int64_t, std::vector<std::int64_t>> idsByOwner;
        std::optional<std::int64_t> count;
    };
    mutable std::map<std::string, Listed, std::less<>> listed_;
    /// Until an account is added or anything is rolled back.
    mutable std::optional<std::vector<int>> playerIDs_;
    /// Pages of the journal past which a quiet moment pours it, and past which a commit does.
    static constexpr int pagesPouredWhenQuiet = 300;
    static constexpr int pagesPouredAtOnce = 4 * pagesPouredWhenQuiet;
    /// As the last commit left the journal.
    int journalPages_ = 0;
    bool sweeping_ = false;
    Pouring pouring_ = Pouring::AtTheEnd;
    /// Whether a sweep has opened the file's transaction.
    bool sweepBegun_ = false;
    /// Within a sweep, whether one of its transactions is open.
    bool stepping_ = false;
};

}  // namespace lantern::sandbox
