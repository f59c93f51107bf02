/*
 * Runs the client's share manager against the reward web service of the sandbox, with real
 * accounts on both ends of an invitation. Most tests call the manager, settle so that the web
 * answer arrives, and then look at the last tip and at the player's gold. Gold is compared before
 * and after a series of claims, which shows that a repeated or refused claim pays nothing. The
 * last test goes past the manager and posts its own requests, because it needs to choose the proof
 * that is sent with them.
 */
#include "app/constant/objectCateID.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/share/SharedMgr.h"
#include "app/util/rules/gNetAddress.h"
#include "app/util/rules/i18n.h"
#include "platform/Device.h"
#include "sandbox/item/Goods.h"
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
        // The kingdom is set after entering and before the first request, because the manager puts
        // the server's number into its requests.
        enterGame();
        sharedMgr<ServerMgr>().SetCurrentServerID(1);
    }

    static SharedMgr& shared() { return sharedMgr<SharedMgr>(); }
    static Amount gold() { return sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD); }

    // Gives an empty text both when there is no tip and when the last tip has no content.
    std::string lastTip() const { return screen.tips.empty() ? "" : screen.tips.back().content.value_or(""); }

    /// A second account, whose code the player can enter.
    int addFriend(const std::string& name) { return server->addAccount(name, sandbox::Start::New).value(); }

    std::string codeOf(int playerID) {
        // The client takes on the other player's ID for one request, as the list request names the
        // current player and its answer brings that player's code. The settle must come before the
        // code is read, and the own ID must be restored before the test goes on. The manager still
        // holds the other player's share data afterwards.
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

    // The order matters: the friend's code succeeds the first time and counts as used the second
    // time. Of the four attempts one pays, so the gold rises by 50 in all.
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
    // The entry is kept with the owner of the code, not with the player who typed it. The owner is
    // not logged in, so the state is read inside the server's world.
    server->withPlayers([&](sandbox::Player& me) {
        sandbox::Player owner(me.world(), friendID);
        EXPECT_THAT(owner.state<sandbox::ShareState>().entered_by(), ElementsAre(me.id()));
    });
}

TEST_F(ShareServiceTest, ALordEntersANewAccountsCodeAndItsFirstTierIsClaimedOnce) {
    // Set before entering, so that the world has lords from the start. Within the hour that passes
    // one of them enters the new account's code, which brings the invite count to 1.
    lords = 3;
    enter();
    pass(3600);
    shared().requestRewardList();
    settle();
    ASSERT_EQ(shared().getInviteCount(), 1);
    EXPECT_EQ(shared().getInviteRewardList().at(0).status, InviteTier::Status::Claimable);
    const Amount before = gold();

    // The same tier is claimed twice. The first claim pays 100 and the second is answered as a
    // repeat; invite3 then fails because one invitation does not reach it.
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
    // The claim and the new list request go out before a single settle, and the status read
    // afterwards must already show the claim.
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
    // An ID that no account has. Both claims are turned away without a tip, and after the own ID
    // is back the gold is unchanged.
    sharedMgr<PlayerMgr>().SetPayerid(999'999);
    shared().getBundingEmailReward();
    shared().getInvitationCodeReward("MOSS-WELCOME", [] {});
    settle();
    EXPECT_TRUE(screen.tips.empty());
    sharedMgr<PlayerMgr>().SetPayerid(me);
    settle();
    EXPECT_EQ(gold(), before);
}

TEST_F(ShareServiceTest, ARewardIsClaimedOnlyWithTheProofOfThePlayersOwnSession) {
    enter();
    const int me = player().id();
    const int friendID = addFriend("friend");
    // Sends a claim with a proof of the test's choice. The subscription is held in a local so that
    // the request lives through the settle, and the answer is written through a reference before
    // it is returned.
    const auto post = [this](const std::string& url, const std::string& proof) {
        HttpAnswer answer;
        const Subscription request =
            device().http.start({.url = url, .post = true, .fields = {{"session", proof}}},
                                [&](const HttpAnswer& got) { answer = got; });
        settle();
        return answer;
    };
    // The two claims that pay, the binding reward and a gift code, with the player's ID inside the
    // encrypted data. The proof travels apart from it, in the session field.
    const auto claims = [](int playerID) {
        return std::vector<std::string>{
            gNetAddress::REQUEST_BUNDING_EMAIL(
                device().cipher.Encrypt(fmt::format("1_receive_1_{}_qiv", playerID))),
            gNetAddress::REQUEST_INVITATION_CODE(
                device().cipher.Encrypt(fmt::format("MOSS-WELCOME@1@{}@en@1@pub_cn_ios@1", playerID))),
        };
    };
    // Reads the gold at the server, since the client knows the amount of its own player and not
    // that of the friend.
    const auto goldOf = [this](int playerID) {
        Amount owned = 0;
        server->withPlayers([&](sandbox::Player& any) {
            sandbox::Player owner(any.world(), playerID);
            owned = sandbox::goods::count(owner, objectCateID::GOLD);
        });
        return owned;
    };
    // Swapping the first character for 0, or for 1 if it is 0 already, makes the copy differ
    // whatever the proof was.
    std::string altered = global().sessionProof;
    altered.front() = altered.front() == '0' ? '1' : '0';
    const Amount mine = gold();
    const Amount theirs = goldOf(friendID);

    // The third case carries a genuine proof, but the data names the friend. It shows that the
    // proof must belong to the player who is named.
    const std::tuple<const char*, int, std::string> refused[] = {
        {"no proof", me, ""},
        {"an altered proof", me, altered},
        {"the proof of another player's session", friendID, global().sessionProof},
    };
    for (const auto& [what, playerID, proof] : refused)
        for (const std::string& url : claims(playerID))
            EXPECT_EQ(post(url, proof).status, 403) << what;
    EXPECT_EQ(gold(), mine);
    EXPECT_EQ(goldOf(friendID), theirs);

    // The same claims now succeed with the right proof, 500 for the binding and 200 for the code,
    // so the refusals before did not use them up.
    for (const std::string& url : claims(me))
        EXPECT_TRUE(post(url, global().sessionProof).ok());
    settle();
    EXPECT_EQ(gold(), mine + 500 + 200);
}

}  // namespace
}  // namespace lantern
