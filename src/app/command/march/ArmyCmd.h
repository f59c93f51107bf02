#pragma once

#include <optional>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// The order for one march. What is absent is not sent.
struct Expedition {
    std::optional<IdPair> heroID;
    Amounts troop;
    WorldPoint targetPos;
    BattleQueue_Cate cate = BattleQueue_Cate::BattleQueue_Battle;
    /// Whom it reinforces or trades with.
    std::optional<int> playerID;
    std::optional<IdPair> cityID;
    Amounts resource;
    /// The rally that it joins.
    std::optional<int> declareID;
};

/// What a march is sped up with: an item from the bag, or a shop's good that is bought and used at once.
struct MarchSpeedUp {
    std::optional<int> itemID;
    std::optional<int> shopID;
};

/// Builds the requests of marches.
namespace ArmyCmd {

void registerallpbfiles();

void sendRequertToBattle(const Expedition& order);
void sendRequertBusiness(const Expedition& order);
void sendRequertAllianceDecBattle(IdPair heroID, const Amounts& troop, WorldPoint atkPos, WorldPoint defPos,
                                  Amount time);
void sendRequestArmyList();
void sendQueueSpeedUp(int armyID, int queueID, MarchSpeedUp means);
void sendBackCityArmy(int armyID);

}  // namespace ArmyCmd
}  // namespace lantern
