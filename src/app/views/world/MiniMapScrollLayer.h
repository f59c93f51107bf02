#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "framework/ui/LayoutView.h"
#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"

namespace lantern {

class UIScrollView;
class WorldHeaderLayer;

/// The cities of the player's alliance on a small map of the world, placed a few at a time. A tap on one
/// shows it, and from there the world map goes to it. It closes with the back key and with the world map.
class MiniMapScrollLayer : public LayoutView {
public:
    explicit MiniMapScrollLayer(std::weak_ptr<WorldHeaderLayer> header);

    void closeWindow();
    /// Where a tile lies on the picture, from its bottom left, before its scale.
    static Vec2 pointOfTile(WorldPoint tile);

private:
    void setUp() override;
    void startFilling();
    void placeSome();
    void placeOwnCity();
    /// Places the members that waited for their records and now have them.
    void placeWaiting();
    void addMarker(int playerID, IdPair cityID, WorldPoint point);

    std::weak_ptr<WorldHeaderLayer> header_;
    Node* picture_ = nullptr;
    std::size_t placed_ = 0;
    /// Members whose city records had not come when their turn was.
    std::set<int> waiting_;
    std::optional<ActionId> filling_;
};

}  // namespace lantern
