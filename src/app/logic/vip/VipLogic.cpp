/*
 * Derives the VIP level from the owned count of one kind of goods and reads from the VIPLT table
 * what that level is worth. The benefit reads first ask whether the activation buff has time left;
 * totalExp does not, so its sum is the same with or without the buff.
 */
#include "app/logic/vip/VipLogic.h"

#include <algorithm>

#include "app/config/vip/VIPLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/PlayerMgr.h"

namespace lantern::VipLogic {
namespace {

int level() {
    const Amount owned = sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::VIP_LV);
    return static_cast<int>(std::clamp<Amount>(owned, 0, VipMaxLv));
}

int activeLevel() {
    return IsVipActive() ? level() : 0;
}

}  // namespace

TimeInfo GetActiveTime() {
    const Buff* activation = sharedMgr<BuffMgr>().GetBuff(PropertyAdditionID::VipActiveBuff);
    return activation ? activation->timeInfo : nullptr;
}

bool IsVipActive() {
    const TimeInfo time = GetActiveTime();
    return time && time->remaining() > 0;
}

Amount GetBuildingSpeedUpTime() {
    return lookup<VIPLT>().GetVIPCount(Vip_cate::BuildingSpeedUp, activeLevel()).value_or(0);
}

// A table value of exactly 1 grants the right; a missing entry compares unequal and denies it.
bool IsCanAutoCompleteTask(Vip_cate right) {
    return IsVipActive() && lookup<VIPLT>().GetVIPCount(right, level()) == 1;
}

double GetVipAddition(int addID) {
    return IsVipActive() ? lookup<VIPLT>().GetBenefits(level()).value_or(Rates{})[addID] : 0;
}

Amount totalExp() {
    Amount total = sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::VIP_EXP);
    // Level 3 adds the table's experience for levels 0, 1 and 2.
    for (int passed = 0; passed < level(); ++passed)
        total += lookup<VIPLT>().GetEXP(passed).value_or(0);
    return total;
}

}  // namespace lantern::VipLogic
