#pragma once

#include <memory>

#include "app/views/WindowView/WindowBase.h"
#include "protocol/WorldPoint.h"

namespace lantern {

class BlockData;

/// The player's own city on the world map: who and where, and the way into it.
class OwnCityInfoLayer : public WindowBase {
public:
    /// The block may not have arrived; the player's own records stand in for it.
    OwnCityInfoLayer(std::shared_ptr<const BlockData> block, WorldPoint point);
};

}  // namespace lantern
