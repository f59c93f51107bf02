#include "app/models/general/ModuleCntr.h"

#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"

namespace lantern {

ModuleCntr::ModuleCntr() {
    listen(gModuleMgr().gametop(), [this](const GameTop::GAMESTART& start) { RefreshGame(start.playerid); });
}

void ModuleCntr::RefreshGame(int playerid) {
    // A manager hears its replies and pushes only once it has been made.
    sharedMgr<OtherMgr>();
    sharedMgr<BuffMgr>();
    sharedMgr<TimeQueueMgr>();
    sharedMgr<CityMgr>();
    gModuleMgr().RefreshAllMgr();

    PlayerMgr& player = sharedMgr<PlayerMgr>();
    player.SetPayerid(playerid);
    player.PlayerProperty();
    sharedMgr<ItemCenter>().ReqInitGameData();
}

}  // namespace lantern
