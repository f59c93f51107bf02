#pragma once

#include "app/views/WindowView/WindowBase.h"
#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// A city of the alliance from the mini map: who holds it, and the way there. It fills once the owner's and
/// the city's records have come.
class MiniMapCityInfoLayer : public WindowBase {
public:
    MiniMapCityInfoLayer(int playerID, IdPair cityID, WorldPoint point);

private:
    void fill();
    void jump();

    int playerID_;
    IdPair cityID_;
    WorldPoint point_;
    bool filled_ = false;
};

}  // namespace lantern
