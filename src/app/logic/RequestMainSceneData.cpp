#include "app/logic/RequestMainSceneData.h"

#include "app/models/player/PlayerMgr.h"

namespace lantern {

void RequestMainSceneData() {
    sharedMgr<PlayerMgr>().RequestDailyLoginData();
    sharedMgr<PlayerMgr>().GetPsuhData();
}

}  // namespace lantern
