#pragma once

#include <optional>

#include "protocol/IdPair.h"

namespace lantern {

/// The cards that fit one slot of one of the player's heroes, to put on, take off or compare.
struct EquipInfoRoute {
    IdPair heroid;
    /// What the hero wears there, if anything.
    std::optional<IdPair> equipid{};
    int slot = 1;
};

}  // namespace lantern
