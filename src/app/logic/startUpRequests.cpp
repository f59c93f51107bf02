#include "app/logic/startUpRequests.h"

#include <array>

#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/EmbassyMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/prayer/PrayMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/world/CollectSiteMgr.h"
#include "base/Subscriber.h"

namespace lantern {
namespace {

constexpr double tickSeconds = 0.1;

void requestSites() {
    sharedMgr<CollectSiteMgr>().getCollectSiteList();
    sharedMgr<CollectSiteMgr>().getEnemySiteList();
}

void requestEventRankings() {
    using enum RankingListType;
    for (const RankingListType type : {RL_SOLO_EVENT, RL_ALLIANCE_EVENT, RL_AllianceMemberEvent})
        sharedMgr<RankingMgr>().ReqRankingList(type, RankingMgr::TopTen);
}

void requestResourceHelp() {
    if (AllianceLogic::CheckCurrPlayerInAlliance()) sharedMgr<AllianceExtMgr>().AllianceResList();
}

void requestChallengeAndPrayers() {
    sharedMgr<TaskMgr>().getLimtChallengeList();
    sharedMgr<PrayMgr>().sendBlessingGiftsList();
    sharedMgr<PrayMgr>().getPrayList();
}

constexpr std::array<void (*)(), 12> ticks{
    [] { sharedMgr<ShopMgr>().InitShop(); },
    [] { sharedMgr<MailMgr>().ReqMailList(MailMgr::PageSize, MailMgr::FirstMail); },
    [] { sharedMgr<AllianceExtMgr>().GetAllianceHelpList(); },
    [] { sharedMgr<AllianceExtMgr>().ReqAllianceGiftList(); },
    [] { sharedMgr<AllianceExtMgr>().AllianceDeclareBattleData(); },
    [] { sharedMgr<ChatMgr>().GetChatCache(); },
    requestSites,
    [] { sharedMgr<EmbassyMgr>().RequestEmbassyList(); },
    requestEventRankings,
    requestResourceHelp,
    requestSites,
    requestChallengeAndPrayers,
};

}  // namespace

void sendStartUpRequests(Subscriber& owner) {
    auto& player = sharedMgr<PlayerMgr>();
    player.sendDeviceType();
    player.SetToken();
    player.sendExtendData();

    int count = 0;
    for (const auto tick : ticks)
        owner.after(++count * tickSeconds, tick);
}

}  // namespace lantern
