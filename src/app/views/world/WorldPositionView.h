#pragma once

#include "framework/ui/LayoutView.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// What the main layer asks of the bar that names the tile in the middle of the map.
class WorldPositionView : public LayoutView {
public:
    using LayoutView::LayoutView;

    virtual void showTile(WorldPoint tile) = 0;
    /// Turns while objects of the map wait to be drawn.
    virtual void setBusy(bool busy) = 0;
};

}  // namespace lantern
