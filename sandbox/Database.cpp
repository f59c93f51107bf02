#include "sandbox/Database.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <sqlite3.h>

#include "base/Owned.h"

namespace lantern::sandbox {
namespace {

/// In reports, an id up to a million names an object of the world and not a player.
constexpr int FirstPlayerID = 1'000'001;

}  // namespace

/// One statement with its values bound. Bound texts must outlive it.
class Database::Query {
public:
    template <class... Values>
    Query(const Database& database, const char* sql, const Values&... values) : database_(database) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(database.connection_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) fail();
        statement_.reset(prepared);
        (bind(values), ...);
    }

    /// True if there is a row to read.
    bool step() {
        const int result = sqlite3_step(statement_.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) fail();
        return result == SQLITE_ROW;
    }

    int number() const { return sqlite3_column_int(statement_.get(), 0); }

    std::string bytes(int column = 0) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
        return data ? std::string(data, sqlite3_column_bytes(statement_.get(), column)) : "";
    }

private:
    void bind(int value) { sqlite3_bind_int(statement_.get(), ++bound_, value); }

    void bind(const std::string& value) {
        sqlite3_bind_blob64(statement_.get(), ++bound_, value.data(), value.size(), SQLITE_STATIC);
    }

    [[noreturn]] void fail() const {
        sqlite3* connection = database_.connection_.get();
        const bool isLocked = sqlite3_errcode(connection) == SQLITE_BUSY;
        database_.fail(isLocked ? "another game has it open" : sqlite3_errmsg(connection));
    }

    const Database& database_;
    Owned<sqlite3_stmt, sqlite3_finalize> statement_;
    int bound_ = 0;
};

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(Path file) : file_(std::move(file)) {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file_.c_str(), &opened);
    connection_.reset(opened);
    if (result != SQLITE_OK) fail(sqlite3_errstr(result));

    // Closing would otherwise pour the journal of a killed game into a file that may turn out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Records are cached in memory, so a second sandbox on this file would overwrite the first one's.
    Query(*this, "PRAGMA locking_mode = EXCLUSIVE").step();
    if (Query check(*this, "PRAGMA quick_check"); !check.step() || check.bytes() != "ok")
        fail("it is damaged");

    Query(*this, "PRAGMA journal_mode = WAL").step();
    Query(*this, "PRAGMA synchronous = NORMAL").step();
    Query(*this, "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name BLOB UNIQUE NOT NULL)")
        .step();
    Query(*this, "CREATE TABLE IF NOT EXISTS records (player, kind, bytes, PRIMARY KEY (player, kind))")
        .step();
    checkRecords();
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

/// SQLite vouches for its pages, not for what is written on them.
void Database::checkRecords() const {
    using namespace google::protobuf;
    for (Query query(*this, "SELECT kind, bytes FROM records"); query.step();) {
        const Descriptor* kind = DescriptorPool::generated_pool()->FindMessageTypeByName(query.bytes(0));
        if (!kind) continue;
        const std::unique_ptr<Message> record(MessageFactory::generated_factory()->GetPrototype(kind)->New());
        if (!record->ParseFromString(query.bytes(1)))
            fail(fmt::format("a record of {} is damaged", kind->name()));
    }
}

std::optional<int> Database::findAccount(const std::string& name) const {
    Query query(*this, "SELECT id FROM accounts WHERE name = ?", name);
    return query.step() ? std::optional(query.number()) : std::nullopt;
}

int Database::addAccount(const std::string& name) {
    begin();
    Query(*this, "INSERT INTO accounts SELECT coalesce(max(id) + 1, ?), ? FROM accounts", FirstPlayerID, name)
        .step();
    return findAccount(name).value();
}

std::string Database::accountName(int playerID) const {
    Query query(*this, "SELECT name FROM accounts WHERE id = ?", playerID);
    return query.step() ? query.bytes() : "";
}

std::vector<int> Database::playerIDs() const {
    std::vector<int> ids;
    for (Query query(*this, "SELECT id FROM accounts ORDER BY id"); query.step();)
        ids.push_back(query.number());
    return ids;
}

std::string Database::load(int playerID, const std::string& kind) const {
    Query query(*this, "SELECT bytes FROM records WHERE player = ? AND kind = ?", playerID, kind);
    return query.step() ? query.bytes() : "";
}

void Database::store(int playerID, const std::string& kind, const std::string& bytes) {
    begin();
    Query(*this, "INSERT OR REPLACE INTO records VALUES (?, ?, ?)", playerID, kind, bytes).step();
}

void Database::commit() {
    if (inTransaction()) Query(*this, "COMMIT").step();
}

void Database::rollBack() {
    if (inTransaction()) Query(*this, "ROLLBACK").step();
}

void Database::begin() {
    if (!inTransaction()) Query(*this, "BEGIN").step();
}

bool Database::inTransaction() const {
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

void Database::fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("the saved game {} cannot be used: {}", file_.string(), reason));
}

}  // namespace lantern::sandbox
