/*
 * Has a player without an alliance send the embedded sandbox a round of alliance requests and
 * checks that the answers leave empty but usable data.
 */
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/EmbassyMgr.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;
using AllianceSandbox = SandboxTest;

TEST_F(AllianceSandbox, AnswersAllThatAPlayerWithoutAnAllianceAsks) {
    enterGame();
    AllianceBaseMgr& base = sharedMgr<AllianceBaseMgr>();
    EXPECT_EQ(base.GetAllianceID(), 0);
    ASSERT_NE(base.GetPlayerInfo(), nullptr);
    EXPECT_EQ(base.GetPlayerInfo()->post(), AORG_APOS_NONE);
    EXPECT_TRUE(base.GetPlayerApplyList() && base.GetPlayerInviteList());

    // The recordings start before the requests, so that no answer goes uncounted.
    const auto& helps = record<event_refresh_alliance_helplist>(gViewEvent());
    const auto& gifts = record<event_refresh_alliance_giftlist>(gViewEvent());
    const auto& rallies = record<event_declaredata_back>(gViewEvent());
    const auto& needs = record<event_alliance_res_need_receive>(gViewEvent());
    const auto& changes = record<AllianceEvent>(base);
    AllianceExtMgr& services = sharedMgr<AllianceExtMgr>();
    services.GetAllianceHelpList();
    services.ReqAllianceGiftList();
    services.AllianceDeclareBattleData();
    services.AllianceResList();
    base.ReqAllianceInfoByAID(7);
    sharedMgr<EmbassyMgr>().RequestEmbassyList();
    settle();

    // Help, gifts and rallies account for three events between them, though there is nothing to
    // list. The resource list and the question about alliance 7 pass without an event or a tip.
    EXPECT_EQ(helps.size() + gifts.size() + rallies.size(), 3u);
    EXPECT_TRUE(needs.empty() && changes.empty() && screen.tips.empty());
    EXPECT_NE(sharedMgr<EmbassyMgr>().GetCurrentEmbassyData(), nullptr);
}

}  // namespace
}  // namespace lantern
