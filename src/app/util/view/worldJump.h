#pragma once

#include "protocol/WorldPoint.h"

namespace lantern {

/// Asks whether to leave every screen for the world map at that place, and does so on the confirm.
void askToJumpTo(WorldPoint point);

}  // namespace lantern
