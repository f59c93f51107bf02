#pragma once

#include "app/models/march/MarchRecord.h"

namespace lantern::ViewEventEnum {

/// The server has accepted an expedition, of this kind and to this place when its answer names them.
struct event_send_army_back {
    BattleQueue_Cate cate = BattleQueue_Cate::BattleQueue_Err;
    WorldPoint target;
};

/// A march has been sped up, and this is its new record.
struct event_march_speedup {
    int queueID = 0;
    MarchRecord armyData;
};

/// A march under way has been turned back.
struct event_callback_army {
    int armyID = 0;
    int queueID = 0;
};

}  // namespace lantern::ViewEventEnum
