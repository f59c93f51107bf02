/*
 * Adds up an army's troops by kind across its groups: 30 and 20 of one kind give 50.
 */
#include "app/models/march/ArmyData.h"

namespace lantern {

Amounts ArmyData::GetTroopList() const {
    Amounts troops;
    for (const tutorial::TroopDataPB& group : GetTroop())
        for (const tutorial::SingleDataPB& troop : group.troop())
            troops[troop.key()] = clampedSum(troops[troop.key()], troop.value());
    return troops;
}

}  // namespace lantern
