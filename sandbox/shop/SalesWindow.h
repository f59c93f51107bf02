#pragma once

#include <cstdint>

#include "base/Numbers.h"
#include "sandbox/shop/ShopState.pb.h"

namespace lantern::sandbox {

using Tallies = google::protobuf::Map<int, Tally>;

/// A span in which something is on sale. Purchase limits count within it, and start afresh with the next.
struct SalesWindow {
    std::int64_t begin = 0;
    std::int64_t end = 0;

    /// Clients count every window down, so even this one ends: with the century.
    static constexpr SalesWindow permanent() { return {0, 4'102'444'800}; }

    /// The present one of an unbroken row of equal windows.
    static SalesWindow recurring(std::int64_t now, Amount length) {
        const std::int64_t begin = now - floorMod(now, length);
        return {begin, begin + length};
    }

    int bought(const Tallies& tallies, int id) const {
        const auto tally = tallies.find(id);
        return tally != tallies.end() && tally->second.since() == begin ? tally->second.count() : 0;
    }

    void record(Tallies& tallies, int id, int count) const {
        const int total = bought(tallies, id) + count;
        tallies[id].set_since(begin);
        tallies[id].set_count(total);
    }
};

}  // namespace lantern::sandbox
