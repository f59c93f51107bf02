#pragma once

#include <optional>

#include "framework/ui/LayoutView.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// What the main layer asks of the view of the world map.
class WorldView : public LayoutView {
public:
    using LayoutView::LayoutView;

    virtual void jumpTo(WorldPoint tile) = 0;
    virtual void jumpToHome() = 0;
    /// Centres the map on a march.
    virtual void gotoArmyPos(int queueID) = 0;
};

/// What the main layer asks of the bar that names the tile in the middle of the map.
class WorldPositionView : public LayoutView {
public:
    using LayoutView::LayoutView;

    virtual void showTile(WorldPoint tile) = 0;
};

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
