#pragma once

#include <memory>
#include <optional>

#include "app/models/march/MarchRecord.h"
#include "protocol/WorldPoint.h"
#include "protocol/proto/NotityDataPB.pb.h"

namespace lantern {

class BlockData;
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
/// Reinforcing an ally's city with troops.
struct SupportRoute {
    tutorial::NotityCityPB targetCity{};
};
/// Declaring a rally against a block.
struct AllianceDeclareRoute {
    std::shared_ptr<const BlockData> block{};
};
/// What one march is and does.
struct DispatchRoute {
    MarchRecord march{};
};

}  // namespace lantern
