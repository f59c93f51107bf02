/*
 * Adds up the dead, wounded and surviving troops of an army, in total and by kind, in one pass
 * over each list.
 */
#include "app/models/mail/Casualties.h"

#include "protocol/Pairs.h"
#include "protocol/proto/MailPB.pb.h"

namespace lantern {

ArmyCasualties DealWithArmy(const tutorial::BattleArmyPB& army) {
    ArmyCasualties sums;
    const auto count = [&sums](const Pairs& troops, Amount Casualties::*fate) {
        for (const tutorial::SingleDataPB& troop : troops) {
            sums.totalArmy.*fate = clampedSum(sums.totalArmy.*fate, troop.value());
            // A kind first met here starts with all fates at 0. Deaths of 30 and 20 for one kind
            // make 50 for it.
            Amount& ofKind = sums.totalTroops[troop.key()].*fate;
            ofKind = clampedSum(ofKind, troop.value());
        }
    };
    count(army.death(), &Casualties::death);
    count(army.wounded(), &Casualties::wounded);
    count(army.troops(), &Casualties::survive);
    return sums;
}

}  // namespace lantern
