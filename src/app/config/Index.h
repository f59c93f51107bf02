#pragma once

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

// The indexes that lookups keep over the rows that `Tables` owns. All walk in ascending order of their keys.

namespace lantern {

/// Key → row.
template <class Row, class Key = int>
using KeyIndex = std::map<Key, const Row*>;

/// Key → second key → row; most often id → level → row.
template <class Row, class Key = int, class InnerKey = int>
using NestedIndex = std::map<Key, KeyIndex<Row, InnerKey>>;

/// Key → rows in table order.
template <class Row, class Key = int>
using GroupIndex = std::map<Key, std::vector<const Row*>>;

/// Of two rows with one key the later counts.
template <class Row, class Key>
KeyIndex<Row, Key> indexBy(const std::vector<Row>& rows, Key Row::*key) {
    KeyIndex<Row, Key> index;
    for (const Row& row : rows)
        index[row.*key] = &row;
    return index;
}

template <class Row, class Key, class InnerKey>
NestedIndex<Row, Key, InnerKey> indexBy(const std::vector<Row>& rows, Key Row::*key,
                                        InnerKey Row::*innerKey) {
    NestedIndex<Row, Key, InnerKey> index;
    for (const Row& row : rows)
        index[row.*key][row.*innerKey] = &row;
    return index;
}

template <class Row, class Key>
GroupIndex<Row, Key> groupBy(const std::vector<Row>& rows, Key Row::*key) {
    GroupIndex<Row, Key> index;
    for (const Row& row : rows)
        index[row.*key].push_back(&row);
    return index;
}

/// Null when there is no such row.
template <class Row, class Key>
const Row* findRow(const KeyIndex<Row, Key>& index, std::type_identity_t<Key> key) {
    const auto entry = index.find(key);
    return entry == index.end() ? nullptr : entry->second;
}

template <class Row, class Key, class InnerKey>
const Row* findRow(const NestedIndex<Row, Key, InnerKey>& index, std::type_identity_t<Key> key,
                   std::type_identity_t<InnerKey> innerKey) {
    const auto entry = index.find(key);
    return entry == index.end() ? nullptr : findRow(entry->second, innerKey);
}

/// Empty when no row has the key.
template <class Row, class Key>
const std::vector<const Row*>& findGroup(const GroupIndex<Row, Key>& index, std::type_identity_t<Key> key) {
    static const std::vector<const Row*> none;
    const auto entry = index.find(key);
    return entry == index.end() ? none : entry->second;
}

/// One column of a row that may be null.
template <class Row, class Field>
std::optional<Field> columnOf(const Row* row, Field Row::*field) {
    return row ? std::optional(row->*field) : std::nullopt;
}

template <class Row, class Field>
std::optional<Field> columnOf(const Row* row, std::optional<Field> Row::*field) {
    return row ? row->*field : std::nullopt;
}

/// One column of each row of a group.
template <class Row, class Field>
std::vector<Field> columnsOf(const std::vector<const Row*>& rows, Field Row::*field) {
    std::vector<Field> column;
    column.reserve(rows.size());
    for (const Row* row : rows)
        column.push_back(row->*field);
    return column;
}

}  // namespace lantern
