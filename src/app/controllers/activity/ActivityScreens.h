#pragma once

#include "engine/Geometry.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The list of running events.
struct ActivityViewRoute {};

/// The personal or the alliance event at this place of its kind's list, from 1.
struct ActivityPersonalRoute {
    int sign = 0;
};
struct ActivityAllianceRoute {
    int sign = 0;
};

/// A widget: the gifts that the castle's levels unlock, as a list of this size on its bottom left corner.
struct LVGiftRoute {
    IdPair castle;
    Size size;
};

}  // namespace lantern
