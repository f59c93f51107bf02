#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

/// From ItemCenter: all nine store houses have arrived.
struct ITEMCENTER_DATAREADY_EVENT {};

/// From BagMgr: the count of an object has changed.
struct BagEvent {
    OperateType type = OperateType::CHANGE;
    int ObjectID = 0;
    int PrivateID = 0;
};

namespace ViewEventEnum {

/// Follows every add notice, whatever it held.
struct event_craft_equip_finish {};

}  // namespace ViewEventEnum

}  // namespace lantern
