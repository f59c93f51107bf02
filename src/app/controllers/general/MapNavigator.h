#pragma once

#include "engine/Geometry.h"

namespace lantern {

/// What the main layer does for a screen that points at something on the world map.
class MapNavigator {
public:
    virtual ~MapNavigator() = default;

    virtual void gotoWorldMapPos(Vec2 tilePos) = 0;
    virtual void gotoArmyPos(int queueID) = 0;
};

}  // namespace lantern
