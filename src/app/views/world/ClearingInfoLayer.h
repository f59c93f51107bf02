#pragma once

#include "app/views/WindowView/WindowBase.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// An empty tile: occupy it, or move the city there with a teleport while it is still empty.
class ClearingInfoLayer : public WindowBase {
public:
    explicit ClearingInfoLayer(WorldPoint point);

private:
    void teleport();

    WorldPoint point_;
};

}  // namespace lantern
