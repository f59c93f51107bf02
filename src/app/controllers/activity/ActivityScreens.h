#pragma once

#include "engine/Geometry.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The list of running events.
struct ActivityViewRoute {};

/// A widget: the gifts that the castle's levels unlock, as a list of this size on its bottom left corner.
struct LVGiftRoute {
    IdPair castle;
    Size size;
};

}  // namespace lantern
