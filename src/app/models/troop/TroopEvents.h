#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

/// The module event of BarracksMgr: a kind was unlocked, or its counts were replaced.
struct TroopEvent {
    OperateType type = OperateType::CHANGE;
    int ObjectID = 0;
};

namespace ViewEventEnum {

/// A training request was answered, with success or not.
struct event_producttroop {};

/// A healing request was accepted.
struct event_troop_cure_back {};

/// Follows the TroopEvents of a count update.
struct event_hospital_cure_army {
    OperateType type = OperateType::CHANGE;
};

}  // namespace ViewEventEnum
}  // namespace lantern
