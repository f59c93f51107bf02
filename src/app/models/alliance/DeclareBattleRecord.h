#pragma once

#include <vector>

#include "app/models/queue/TimerItem.h"
#include "base/Numbers.h"
#include "protocol/proto/AllianceThroneWarPB.pb.h"

namespace lantern {

/// A rally. Its time records count down, but `inBattle` and `arrive` stay as they were when it was loaded.
struct DeclareBattleRecord {
    /// One member's troops.
    struct Army {
        int playerID = 0;
        Amount troopCount = 0;
        TimeInfo timeInfo;
        bool arrive = false;
    };

    int declareID = 0;
    tutorial::DeclareSidePB atkData;
    tutorial::DeclareSidePB defData;
    TimeInfo timeInfo;
    /// Of a rally aimed at the alliance, the armies are neither counted down nor added up.
    std::vector<Army> armyList;
    Amount maxCapacity = 0;
    int maxArmyCount = 0;
    bool inBattle = false;
    /// Those still on their way included.
    Amount curTroopCount = 0;
};

}  // namespace lantern
