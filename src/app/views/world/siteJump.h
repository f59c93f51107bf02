#pragma once

#include "protocol/WorldPoint.h"

namespace lantern {

/// Back to the root of the screens and to the place on the world map, from the city as well.
void jumpToSite(WorldPoint pos);

}  // namespace lantern
