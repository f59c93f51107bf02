#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"

struct sqlite3;

namespace lantern::sandbox {

/// The one SQLite file: accounts, and each player's records as encoded messages. Any failure throws.
class Database {
public:
    /// A damaged file is reported and left untouched.
    explicit Database(Path file);

    std::optional<int> findAccount(const std::string& name) const;
    int addAccount(const std::string& name);
    std::string accountName(int playerID) const;
    std::vector<int> playerIDs() const;

    std::string load(int playerID, const std::string& kind) const;
    void store(int playerID, const std::string& kind, const std::string& bytes);

    /// The first write opens a transaction; these end it.
    void commit();
    void rollBack();

private:
    class Query;
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void checkRecords() const;
    void begin();
    bool inTransaction() const;
    [[noreturn]] void fail(std::string_view reason) const;

    Path file_;
    std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace lantern::sandbox
