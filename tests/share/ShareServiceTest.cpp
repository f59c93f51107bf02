#include "app/constant/objectCateID.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/share/SharedMgr.h"
#include "app/util/rules/i18n.h"
#include "sandbox/share/ShareState.pb.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Field;

/// The client's share manager against the sandbox's own reward web service.
class ShareServiceTest : public SandboxTest {
protected:
    /// The test logs in without the server list, which would choose the kingdom.
    void enter() {
        enterGame();
        sharedMgr<ServerMgr>().SetCurrentServerID(1);
    }

    static SharedMgr& shared() { return sharedMgr<SharedMgr>(); }
    static Amount gold() { return sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD); }

    std::string lastTip() const { return screen.tips.empty() ? "" : screen.tips.back().content.value_or(""); }

    /// A second account, whose code the player can enter.
    int addFriend(const std::string& name) { return server->addAccount(name, sandbox::Start::New).value(); }

    std::string codeOf(int playerID) {
        const int me = sharedMgr<PlayerMgr>().GetPlayerid();
        sharedMgr<PlayerMgr>().SetPayerid(playerID);
        shared().requestRewardList();
        settle();
        std::string code = shared().getInviteCode();
        sharedMgr<PlayerMgr>().SetPayerid(me);
        return code;
    }
};

TEST_F(ShareServiceTest, EnteringACodePaysOnceAndCountsForItsOwner) {
    enter();
    const std::string own = codeOf(player().id());
    const int friendID = addFriend("friend");
    const std::string code = codeOf(friendID);
    const Amount before = gold();

    const std::pair<std::string, const char*> attempts[] = {
        {"LMNOPE", "tip_fill_out_code_error"},
        {own, "tip_unknow_error_use_code"},
        {code, "tip_send_invite_code_success"},
        {code, "tip_code_has_been_used"},
    };
    for (const auto& [typed, textKey] : attempts) {
        shared().sendCode(typed);
        settle();
        EXPECT_EQ(lastTip(), i18n(textKey)) << typed;
    }
    EXPECT_EQ(gold(), before + 50);
    server->withPlayers([&](sandbox::Player& me) {
        sandbox::Player owner(me.world(), friendID);
        EXPECT_THAT(owner.state<sandbox::ShareState>().entered_by(), ElementsAre(me.id()));
    });
}

TEST_F(ShareServiceTest, ALordEntersANewAccountsCodeAndItsFirstTierIsClaimedOnce) {
    lords = 3;
    enter();
    pass(3600);
    shared().requestRewardList();
    settle();
    ASSERT_EQ(shared().getInviteCount(), 1);
    EXPECT_EQ(shared().getInviteRewardList().at(0).status, InviteTier::Status::Claimable);
    const Amount before = gold();

    for (const char* textKey : {"tip_send_invite_code_success", "tip_repeat_get_invite_reward"}) {
        shared().getInviteReward("invite1");
        settle();
        EXPECT_EQ(lastTip(), i18n(textKey));
    }
    shared().getInviteReward("invite3");
    settle();
    EXPECT_EQ(lastTip(), i18n("tip_get_invite_reward_condition"));
    EXPECT_EQ(gold(), before + 100);
}

TEST_F(ShareServiceTest, TheBindingRewardIsClaimedOnceAndGiftCodesAnswerByTheirSetting) {
    enter();
    shared().requestBundingEmailRewardList();
    settle();
    EXPECT_EQ(shared().getBundingEmailStatus(), BindingStatus::Claimable);
    shared().getBundingEmailReward();
    shared().requestBundingEmailRewardList();
    settle();
    EXPECT_EQ(shared().getBundingEmailStatus(), BindingStatus::Claimed);

    const std::pair<const char*, const char*> codes[] = {
        {"MOSS-WELCOME", "invitation_code_success"},
        {"MOSS-WELCOME", "invitation_code_used"},
        {"MOSS-EXPIRED", "invitation_code_time_out"},
        {"", "invitation_code_no_exist"},
    };
    for (const auto& [typed, textKey] : codes) {
        shared().getInvitationCodeReward(typed, [] {});
        settle();
        EXPECT_EQ(lastTip(), i18n(textKey)) << typed;
    }
}

TEST_F(ShareServiceTest, DataThatNamesNoPlayerOfThisKingdomIsForbidden) {
    enter();
    const Amount before = gold();
    const int me = sharedMgr<PlayerMgr>().GetPlayerid();
    sharedMgr<PlayerMgr>().SetPayerid(999'999);
    shared().getBundingEmailReward();
    shared().getInvitationCodeReward("MOSS-WELCOME", [] {});
    settle();
    EXPECT_TRUE(screen.tips.empty());
    sharedMgr<PlayerMgr>().SetPayerid(me);
    settle();
    EXPECT_EQ(gold(), before);
}

}  // namespace
}  // namespace lantern
