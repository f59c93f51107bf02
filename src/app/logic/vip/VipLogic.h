#pragma once

#include "app/constant/WholeDefine.h"
#include "app/models/queue/TimerItem.h"
#include "base/Numbers.h"

/// What the player's VIP level is worth. It counts only while the activation buff has time left.
namespace lantern::VipLogic {

/// Null when the player has no activation buff.
TimeInfo GetActiveTime();
bool IsVipActive();
/// The last seconds of a building job, which can be skipped for free.
Amount GetBuildingSpeedUpTime();
bool IsCanAutoCompleteTask(Vip_cate right);
double GetVipAddition(int addID);
/// The experience of all levels reached so far, and what has been gathered within the current one.
Amount totalExp();

}  // namespace lantern::VipLogic
