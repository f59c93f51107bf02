/*
 * Reacts to GAMESTART from GameTop by bringing the managers to a blank state and starting the flow
 * of data. The order is fixed: make the managers, clear them, set the player, then send requests.
 * DataLoadMgr takes over when the store houses requested at the end have arrived.
 */
#include "app/models/general/ModuleCntr.h"

#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/general/DataLoadMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/prayer/PrayMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/models/world/WorldMapMgr.h"

namespace lantern {
namespace {

/// A manager hears its pushes, and signs up for its store-house objects, jobs and additions, only once it has
/// been made.
void InitMgr() {
    sharedMgr<OtherMgr>();
    sharedMgr<DataLoadMgr>();
    sharedMgr<AllianceBaseMgr>();
    sharedMgr<AllianceExtMgr>();
    sharedMgr<BuffMgr>();
    sharedMgr<TimeQueueMgr>();
    sharedMgr<CityMgr>();
    sharedMgr<BarracksMgr>();
    sharedMgr<ResearchInstituteMgr>();
    sharedMgr<HeroMgr>();
    sharedMgr<EquipCardMgr>();
    sharedMgr<PrayMgr>();
    sharedMgr<WorldMapMgr>();
    sharedMgr<ArmyMgr>();
    sharedMgr<TaskMgr>();
    sharedMgr<ShopMgr>();
    sharedMgr<RechargeMgr>();
}

}  // namespace

ModuleCntr::ModuleCntr() {
    listen(gModuleMgr().gametop(), [this](const GameTop::GAMESTART& start) { RefreshGame(start.playerid); });
}

void ModuleCntr::RefreshGame(int playerid) {
    // The managers must exist before the refresh, so that it reaches them and they are listening
    // when the first answers come.
    InitMgr();
    gModuleMgr().RefreshAllMgr();

    PlayerMgr& player = sharedMgr<PlayerMgr>();
    // Follows the refresh, which clears what the managers hold, and precedes the request for the
    // player's own data.
    player.SetPayerid(playerid);
    player.PlayerProperty();
    // The first requests of the other indispensable managers are not sent here; DataLoadMgr sends
    // them once the store houses are in.
    sharedMgr<ItemCenter>().ReqInitGameData();
}

}  // namespace lantern
