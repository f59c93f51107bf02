#pragma once

#include "app/views/WindowView/WindowBase.h"
#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// Moves the current city to a chosen tile with a teleport, and sells one for gold to a player who has none.
/// After a purchase it stays open, and the next press moves the city.
class TransmitWindow : public WindowBase {
public:
    explicit TransmitWindow(WorldPoint point);

private:
    void refresh();
    void press();

    WorldPoint point_;
    IdPair cityID_;
};

}  // namespace lantern
