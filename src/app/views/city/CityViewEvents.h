#pragma once

#include "protocol/IdPair.h"

namespace lantern::ViewEventEnum {

/// Asks the city view to show a building type on the empty plot of this tag, and to stop doing so.
struct event_build_preview {
    int buildID = 0;
    int pos = 0;
};

struct event_cancel_preview {
    int pos = 0;
};

/// Asks the city view to go to its first empty plot inside or outside the wall and offer this type there.
struct event_city_move_to_empty_block {
    bool isInside = false;
    int buildID = 0;
};

/// Asks the city view to go to a building and open its screen.
struct event_city_move_to_buildpos {
    IdPair buildingID;
};

/// The city view is leaving the scene, and the whole main scene with it.
struct event_kill_scheduler {};

}  // namespace lantern::ViewEventEnum
