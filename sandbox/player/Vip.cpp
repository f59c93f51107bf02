/*
 * Answers what a player's VIP level gives, and turns gained experience into levels. Benefits are
 * read at level 0 while the activation buff is not running, so the stored level takes effect again
 * with the buff. Levelling up works from the stored level instead, and so goes on without the
 * buff.
 */
#include "sandbox/player/Vip.h"

#include <algorithm>

#include "app/config/general/GeneralLogic.h"
#include "app/config/vip/VIPLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::vip {
namespace {

using objectCateID::VIP_EXP;
using objectCateID::VIP_LV;

int level(Player& player) {
    return static_cast<int>(std::min<Amount>(goods::count(player, VIP_LV), VipMaxLv));
}

int activeLevel(Player& player) {
    return isActive(player) ? level(player) : 0;
}

}  // namespace

bool isActive(Player& player) {
    return buffs::remaining(player, PropertyAdditionID::VipActiveBuff).has_value();
}

int right(Player& player, Vip_cate right) {
    return player.lookup<VIPLT>().GetVIPCount(right, activeLevel(player)).value_or(0);
}

std::vector<double> additions(Player& player, std::span<const int> propertyIDs) {
    const Rates benefits = player.lookup<VIPLT>().GetBenefits(activeLevel(player)).value_or(Rates{});
    std::vector<double> rates;
    rates.reserve(propertyIDs.size());
    for (const int propertyID : propertyIDs) {
        const auto found = benefits.find(propertyID);
        // A property without a benefit still gets its 0.0, so that the rates stay lined up with
        // `propertyIDs`.
        rates.push_back(found == benefits.end() ? 0.0 : found->second);
    }
    return rates;
}

Amounts withLevelUps(Player& player, Amounts changes) {
    if (!changes.contains(VIP_EXP)) return changes;
    const VIPLT& table = player.lookup<VIPLT>();
    const Amount held = goods::count(player, VIP_EXP);
    // Each level's cost comes off the change, not off what is held, so the change can turn
    // negative. With 50 held, 100 gained and 120 needed, the change becomes -20 and the level
    // rises by 1; the 30 left over count towards the next level.
    for (int reached = level(player); reached < VipMaxLv; ++reached) {
        const Amount needed = table.GetEXP(reached).value();
        if (held + changes[VIP_EXP] < needed) break;
        changes[VIP_EXP] -= needed;
        changes[VIP_LV] += 1;
        changes =
            GeneralLogic::MergeCond(std::move(changes), table.GetReward(reached + 1).value_or(Amounts{}));
    }
    return changes;
}

}  // namespace lantern::sandbox::vip
