#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace lantern {

/// Object id → amount: a cost, a condition or a reward.
using Amounts = std::map<int, std::int64_t>;

/// Property id → fraction, 0.25 meaning 25%: bonuses and factors.
using Rates = std::map<int, double>;

/// One thing that an item, a good or a tile gives: `value` of the object `key`, with the chance `rate`.
struct Yield {
    int key = 0;
    std::int64_t value = 0;
    double rate = 1;

    bool operator==(const Yield&) const = default;
};

using Yields = std::vector<Yield>;

/// The amount or rate of an id; 0 when it is not listed.
template <class Value>
Value valueOf(const std::map<int, Value>& values, int id) {
    const auto entry = values.find(id);
    return entry == values.end() ? Value{} : entry->second;
}

}  // namespace lantern
