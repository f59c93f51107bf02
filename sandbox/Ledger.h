#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/Database.h"

namespace lantern::sandbox {

/// Records of one kind that belong to no one player, such as marches, alliances or what stands on a tile.
/// Each lies under its id, and is found again by its owner or its place as quickly as by its id. What is
/// written is part of the request or event that writes it, and goes with it if that is refused.
///
/// A record that does not decode throws, naming its kind and id, and changes nothing.
template <class Record>
class Ledger {
public:
    struct Entry {
        std::int64_t id = 0;
        std::int64_t owner = 0;
        std::int64_t place = 0;
        Record record;
    };

    explicit Ledger(Database& database) : database_(database), kind_(kindName()) {}

    std::optional<Entry> find(std::int64_t id) const {
        const std::optional<Database::Row> row = database_.findRow(kind_, id);
        return row ? std::optional(decode(*row)) : std::nullopt;
    }

    std::vector<Entry> ownedBy(std::int64_t owner) const {
        return decode(database_.rowsOwnedBy(kind_, owner));
    }
    /// The ids of those, in ascending order, with no record read.
    std::vector<std::int64_t> idsOwnedBy(std::int64_t owner) const {
        return database_.idsOwnedBy(kind_, owner);
    }
    /// A page of those, the newest first: `count` after the first `skip`.
    std::vector<Entry> newestOwnedBy(std::int64_t owner, std::int64_t skip, std::int64_t count) const {
        return decode(database_.newestRowsOwnedBy(kind_, owner, skip, count));
    }
    std::vector<Entry> at(std::int64_t place) const { return decode(database_.rowsAt(kind_, place)); }
    /// Ids from `first` to `last`, both included.
    std::vector<Entry> between(std::int64_t first, std::int64_t last) const {
        return decode(database_.rowsBetween(kind_, first, last));
    }
    std::int64_t count() const { return database_.countRows(kind_); }
    std::int64_t countOwnedBy(std::int64_t owner) const { return database_.countRowsOwnedBy(kind_, owner); }

    void put(const Entry& entry) {
        database_.storeRow(kind_, {entry.id, entry.owner, entry.place, entry.record.SerializeAsString()});
    }
    void erase(std::int64_t id) { database_.eraseRow(kind_, id); }
    /// From 1 up, never the same twice, even after an erase.
    std::int64_t newID() { return database_.newID(kind_); }

private:
    /// Looked up once: a ledger is made again in every request.
    static const std::string& kindName() {
        static const std::string& name = Record::default_instance().GetDescriptor()->full_name();
        return name;
    }

    Entry decode(const Database::Row& row) const {
        Entry entry{row.id, row.owner, row.place, {}};
        if (!entry.record.ParseFromString(row.bytes))
            throw std::runtime_error("the saved " + kind_ + " " + std::to_string(row.id) + " is damaged");
        return entry;
    }

    std::vector<Entry> decode(const std::vector<Database::Row>& rows) const {
        std::vector<Entry> entries;
        entries.reserve(rows.size());
        for (const Database::Row& row : rows)
            entries.push_back(decode(row));
        return entries;
    }

    Database& database_;
    const std::string& kind_;
};

}  // namespace lantern::sandbox
