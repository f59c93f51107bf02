#pragma once

#include <map>

#include "app/command/march/ArmyCmd.h"
#include "app/models/Manager.h"
#include "app/models/march/ArmyData.h"
#include "app/models/march/MarchEvents.h"

namespace tutorial {
class ArmyInfoListPB;
class SpeedUpBattleQueuePB;
}  // namespace tutorial

namespace lantern {

/// The player's armies away from the city, and every march order. Orders go out unchecked (screens ask
/// BattleLogic first); the marches that come of them arrive on the tiles of WorldMapMgr.
class ArmyMgr : public Manager {
public:
    ArmyMgr();
    void Refresh() override;

    /// Null for an army that is not out. Good until the next message.
    const ArmyData* GetArmyData(int armyID) const;
    /// 0 for an army that is not out.
    Amount GetArmyTroopCount(int armyID) const;

    void ReqArmyList();
    /// A reinforcement too soon after the last is not sent; a tip says so.
    void ReqToBattle(const Expedition& order);
    /// Nor is a trade march.
    void ReqBusiness(WorldPoint targetPos, int playerID, const Amounts& resource,
                     BattleQueue_Cate cate = BattleQueue_Cate::BattleQueue_Business);
    /// Declares a rally from the current city, which gathers for `time` seconds.
    void ReqAllianceDecBattle(IdPair heroID, const Amounts& troop, WorldPoint defPos, Amount time);
    /// `queueID` is the `timeID` of the march's time record. The reply stops the busy blocker.
    void ReqSpeedUpBattleQueue(int armyID, int queueID, MarchSpeedUp means);
    void ReqCallBackArmy(int armyID);

private:
    void onArmyList(const tutorial::ArmyInfoListPB& reply);
    void onArmy(const tutorial::ArmyInfoPB& army);
    void onArmyHome(const tutorial::ArmyInfoPB& army);
    void onSpeedUp(const tutorial::SpeedUpBattleQueuePB& reply);

    std::map<int, ArmyData> armyList_;
    /// The countdowns of the records that speed-up replies have handed out, by march.
    std::map<int, TimerItem> spedUp_;
    /// The seconds from which the next reinforcement and the next trade march may leave.
    Amount helpTime_ = 0;
    Amount resourceTime_ = 0;
};

}  // namespace lantern
