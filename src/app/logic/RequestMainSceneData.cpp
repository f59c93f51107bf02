#include "app/logic/RequestMainSceneData.h"

#include "app/models/alliance/EmbassyMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/models/roulette/RouletteMgr.h"

namespace lantern {

void RequestMainSceneData() {
    // Made now, so that no push finds them missing.
    sharedMgr<MailMgr>();
    sharedMgr<ChatMgr>();
    sharedMgr<CommentMgr>().ReqBlackList();
    sharedMgr<RechargeMgr>().ReqRechargeList();
    sharedMgr<EmbassyMgr>().RequestEmbassyList();
    sharedMgr<PlayerMgr>().RequestDailyLoginData();
    sharedMgr<RouletteMgr>().RequestRouletteList();
    sharedMgr<PlayerMgr>().GetPsuhData();
}

}  // namespace lantern
