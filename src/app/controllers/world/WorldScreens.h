#pragma once

#include <optional>

#include "protocol/WorldPoint.h"

namespace lantern {

/// Leads to a `WorldView`.
struct MapLayerRoute {
    /// Without one the map opens at the player's city.
    std::optional<WorldPoint> tilePos{};
};

/// The header over the world map. Gold flies to its "img_gold".
struct WorldHeaderRoute {};
/// Leads to a `WorldPositionView`.
struct WorldPositionRoute {};

}  // namespace lantern
