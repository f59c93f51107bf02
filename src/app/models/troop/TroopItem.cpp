/*
 * Answers for one kind of troop from a map of counts, and turns training and dismissal into
 * commands with a single kind-and-count pair. Sending changes no count here.
 */
#include "app/models/troop/TroopItem.h"

#include "app/command/troop/TroopCmd.h"
#include "app/models/ModuleMgr.h"

namespace lantern {

// A state that was never set, or was cleared by init(), reads as 0.
Amount TroopItem::stateCount(TroopState state) const {
    const auto count = stateCount_.find(state);
    return count == stateCount_.end() ? 0 : count->second;
}

Amount TroopItem::countOutsideCure() const {
    Amount sum = 0;
    // With 5 and 3 in two other states and 4 in `Troop_Cure`, the sum is 8.
    for (const auto& [state, count] : stateCount_)
        if (state != TroopState::Troop_Cure) sum = clampedSum(sum, count);
    return sum;
}

TroopCond TroopItem::GetTroopCond(Amount count) const {
    return lookup<TroopLT>().condOf({{ObjectID_, count}});
}

void TroopItem::Product(Amount count, IdPair city, ProductionMode mode) const {
    TroopCmd::sendProductTroop({{ObjectID_, count}}, city, mode);
}

void TroopItem::Dismiss(Amount count, IdPair city) const {
    TroopCmd::sendDismissTroop({{ObjectID_, count}}, city);
}

}  // namespace lantern
