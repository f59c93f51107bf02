/*
 * Calls the managers that the main scene draws on, one after another, without using any result.
 * The first four are merely fetched so that they exist, and the others are also told to load their
 * data.
 */
#include "app/logic/RequestMainSceneData.h"

#include "app/models/activity/ActivityMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/EmbassyMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/models/roulette/RouletteMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"

namespace lantern {

void RequestMainSceneData() {
    // Made now, so that no push finds them missing.
    sharedMgr<ShopMgr>();
    sharedMgr<MailMgr>();
    sharedMgr<AllianceExtMgr>();
    sharedMgr<ChatMgr>();
    // From here on the request itself fetches the manager, so no separate line is needed to make
    // it.
    sharedMgr<CommentMgr>().ReqBlackList();
    sharedMgr<RechargeMgr>().ReqRechargeList();
    sharedMgr<EmbassyMgr>().RequestEmbassyList();
    // Each kind is its own request to the same manager.
    for (const soloType kind : {soloType::Solo_Player, soloType::Solo_Alliance, soloType::Comment_Star})
        sharedMgr<ActivityMgr>().RequestData(kind);
    sharedMgr<PlayerMgr>().RequestDailyLoginData();
    sharedMgr<RouletteMgr>().RequestRouletteList();
    sharedMgr<TaskMgr>().InitTask();
    sharedMgr<PlayerMgr>().GetPsuhData();
}

}  // namespace lantern
