#pragma once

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

}  // namespace lantern
