#pragma once

namespace lantern {

/// A run of object ids, both ends included.
struct IdRange {
    int BEGINID = 0;
    int ENDID = 0;

    constexpr bool contains(int id) const { return BEGINID <= id && id <= ENDID; }
};

}  // namespace lantern
