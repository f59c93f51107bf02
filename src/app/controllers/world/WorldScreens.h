#pragma once

#include <memory>
#include <optional>

#include "app/models/march/MarchRecord.h"
#include "protocol/WorldPoint.h"

namespace lantern {

class Node;

/// Leads to a `WorldView`.
struct MapLayerRoute {
    /// Without one the map opens at the player's city.
    std::optional<WorldPoint> tilePos{};
};

/// The header over the world map. Gold flies to its "img_gold".
struct WorldHeaderRoute {};
/// Leads to a `WorldPositionView`.
struct WorldPositionRoute {};

/// The player's armies away from the city.
struct ArmyListRoute {};
/// The favourite sites and the enemy list.
struct CollectViewRoute {};
/// The cities of the alliance on a small map; `header` is the world header that opened it.
struct MiniMapRoute {
    std::weak_ptr<Node> header{};
};
/// What one march is and does.
struct DispatchRoute {
    MarchRecord march{};
};

}  // namespace lantern
