#include "app/models/general/ModuleCntr.h"

#include "app/models/general/GameTop.h"

namespace lantern {

ModuleCntr::ModuleCntr() {
    listen(gModuleMgr().gametop(), [this](const GameTop::GAMESTART& start) { RefreshGame(start.playerid); });
}

void ModuleCntr::RefreshGame(int playerid) {
    gModuleMgr().RefreshAllMgr();
    global().playerid = playerid;
}

}  // namespace lantern
