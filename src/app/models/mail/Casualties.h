#pragma once

#include <map>

#include "base/Numbers.h"

namespace tutorial {
class BattleArmyPB;
}

namespace lantern {

/// What became of some troops in a battle.
struct Casualties {
    Amount death = 0;
    Amount wounded = 0;
    Amount survive = 0;

    Amount total() const { return death + wounded + survive; }
    bool operator==(const Casualties&) const = default;
};

struct ArmyCasualties {
    Casualties totalArmy;
    /// By kind of troop.
    std::map<int, Casualties> totalTroops;
};

/// Sums up one army of a battle report.
ArmyCasualties DealWithArmy(const tutorial::BattleArmyPB& army);

}  // namespace lantern
