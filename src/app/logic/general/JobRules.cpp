/*
 * Joins the price rules of `GeneralLogic` with the player's stock and the city's speed additions,
 * so that a job's cost, time and instant price come from one place. `instantGold` expects the
 * result of `checkCost`, whose gold it adds to the price of the wait.
 */
#include "app/logic/general/JobRules.h"

#include <algorithm>

#include "app/config/general/Haste.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/item/ItemMgr.h"

namespace lantern::JobRules {
namespace {

double stockOf(int objectID) {
    return sharedMgr<ItemMgr>().GetItem(objectID).value_or(0);
}

}  // namespace

CondCheck checkCost(const Amounts& cost) {
    return lookup<GeneralLogic>().CheckCond(cost, stockOf);
}

std::optional<Amount> affordableCount(const Amounts& cost, const Amounts& planned) {
    std::optional<Amount> least;
    for (const auto& [objectID, each] : cost) {
        const Amount setAside = planned.contains(objectID) ? planned.at(objectID) : 0;
        // Never below 0, even when more is set aside than held. A stock of 10.7 with 3 planned
        // leaves 7, which pays a cost of 2 three times.
        const Amount spare = std::max<Amount>(0, floorToAmount(stockOf(objectID)) - setAside);
        if (each > 0 && (!least || spare / each < *least)) least = spare / each;
    }
    return least;
}

Amount realTime(Amount seconds, int additionID) {
    const std::vector<IdPair> vindicators = sharedMgr<CityMgr>().heroesAt(City_Position::Vindicator);
    return hastenedTime(seconds, sharedMgr<BuffMgr>().GetAdditionPercentage(additionID, vindicators));
}

Amount instantGold(Amount seconds, const CondCheck& cost) {
    return lookup<GeneralLogic>().GetMinGlod(static_cast<double>(seconds)) + cost.gold;
}

}  // namespace lantern::JobRules
