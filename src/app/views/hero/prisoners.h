#pragma once

#include "app/models/city/Prison.h"

namespace lantern {

/// One captive in two records: the same owner and the same hero, both numbers of it.
inline bool isSamePrisoner(const Prisoner& one, const Prisoner& other) {
    return one.playerID == other.playerID && one.heroID == other.heroID;
}

}  // namespace lantern
