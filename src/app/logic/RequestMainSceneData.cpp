#include "app/logic/RequestMainSceneData.h"

#include "app/models/alliance/EmbassyMgr.h"
#include "app/models/player/PlayerMgr.h"

namespace lantern {

void RequestMainSceneData() {
    sharedMgr<EmbassyMgr>().RequestEmbassyList();
    sharedMgr<PlayerMgr>().RequestDailyLoginData();
    sharedMgr<PlayerMgr>().GetPsuhData();
}

}  // namespace lantern
