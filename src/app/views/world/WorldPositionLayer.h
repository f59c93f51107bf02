#pragma once

#include "app/views/world/WorldPositionView.h"

namespace lantern {

/// "K:1 X:175 Y:175" over the bottom bar, for the tile in the middle of the world map, with a wheel that
/// turns while the map's objects are still being drawn.
class WorldPositionLayer : public WorldPositionView {
public:
    WorldPositionLayer();

    void showTile(WorldPoint tile) override;
    void setBusy(bool busy) override;
};

}  // namespace lantern
