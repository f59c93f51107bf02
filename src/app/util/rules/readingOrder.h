#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace lantern {

/// The order in which the header shows what the player holds: gold, then food, wood, stone, ore and silver.
/// Anything else comes after them.
int headerPlace(int objectID);

/// The entries in the header's order, and others by id after them.
template <class Value>
std::vector<std::pair<int, Value>> inHeaderOrder(const std::map<int, Value>& byID) {
    std::vector<std::pair<int, Value>> ordered(byID.begin(), byID.end());
    std::ranges::stable_sort(ordered, {}, [](const auto& entry) { return headerPlace(entry.first); });
    return ordered;
}

/// Where an item stands in a list that a player reads, the smaller first: speed-ups by the time that they
/// save, then what yields one resource by the header's order and then by amount, then everything else.
std::tuple<int, std::int64_t, std::int64_t> readingPlace(int objectID);

/// Sorts rows of items by their reading place; rows of one place keep their order.
template <class Row, class ObjectOf>
void sortForReading(std::vector<Row>& rows, ObjectOf objectOf) {
    std::ranges::stable_sort(rows, {}, [&objectOf](const Row& row) { return readingPlace(objectOf(row)); });
}

}  // namespace lantern
