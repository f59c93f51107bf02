#pragma once

#include "app/constant/WholeDefine.h"
#include "app/models/queue/TimerItem.h"
#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"

namespace tutorial {
class ArmyOwnerPB;
class MarchRecordPB;
}  // namespace tutorial

namespace lantern {

/// Names an army, its owner and its home; all 0 for none. OtherMgr has the records of the last two.
struct ArmyInfo {
    int armyID = 0;
    int playerID = 0;
    IdPair cityID;
};

/// An army on its way, or the declaration of a rally. Copies share the one live time record.
struct MarchRecord {
    ArmyInfo armyInfo;
    int queueID = 0;
    BattleQueue_Cate cate = BattleQueue_Cate::BattleQueue_Err;
    WorldPoint out;
    WorldPoint target;
    TimeInfo timeInfo;
    int declareID = 0;
    /// Of a declaration: the rally's army has set out.
    bool beginBattle = false;
};

ArmyInfo readArmyInfo(const tutorial::ArmyOwnerPB& received);
/// Its countdown is the caller's to start.
MarchRecord readMarch(const tutorial::MarchRecordPB& received);

}  // namespace lantern
