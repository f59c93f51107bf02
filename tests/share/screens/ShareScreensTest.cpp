/*
 * Opens the share screens against the sandbox's reward service and follows what their buttons,
 * labels and fields show while an answer is awaited, after a success and after a failure. A test
 * that needs a certain answer replaces the handler of one page with serviceAnswers; otherwise the
 * sandbox answers by its own state. Each request needs some played time before its outcome can be
 * seen.
 */
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/share/ShareScreens.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "framework/ui/UIInput.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// The share screens against the sandbox's reward web service.
class ShareScreensTest : public SandboxScreenTest {
protected:
    ShareScreensTest() {
        enterGame();
        // The test logs in without the server list, which would choose the kingdom.
        sharedMgr<ServerMgr>().SetCurrentServerID(1);
    }

    void type(const std::string& text) {
        navigation().topViewController()->find<UIInput>("field_code")->setText(text);
    }

    static Amount gold() { return sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD); }

    void serviceAnswers(const std::string& page, int status, std::string body = {}) {
        // The handler keeps its own copies of status and body, since it runs long after this call
        // has returned. It answers everything sent to that page, lists and claims alike.
        server->serve("/webapi/" + page + ".php", [status, body](const sandbox::WebRequest&) {
            return sandbox::WebAnswer{.status = status, .body = body};
        });
    }
};

TEST_F(ShareScreensTest, TheBindingPanelWaitsForItsStatusAndClaimsOnce) {
    openScreen(BundingEmailRoute{});
    // Read before any time has played, so the status is not there yet and the button shows its
    // first label. A second later the answer has turned it into a claim button.
    EXPECT_EQ(textOf("btn_ok"), i18n("bunding_mail_btn"));
    play(1);
    EXPECT_EQ(textOf("btn_ok"), i18n("get_reward"));
    EXPECT_TRUE(shows("@bunding_mail_reward"));
    const Amount before = gold();
    tap("btn_ok");
    play(1);
    EXPECT_TRUE(shows("@tip_send_invite_code_success"));
    EXPECT_EQ(gold(), before + 500);
    pressBack();
    shot("binding");
    EXPECT_TRUE(untidyLabels().empty());
}

TEST_F(ShareScreensTest, TheBindingPanelShowsWhatTheServicePays) {
    // The pairs are 800 of object 342 and 2 of object 46001. Each gets a row of its own, and "#2"
    // picks the second label of the same name.
    serviceAnswers("getbind", 200, R"({"status": 1, "reward": "342,800,46001,2"})");
    openScreen(BundingEmailRoute{});
    play(1);
    EXPECT_EQ(textOf("panel_reward/lab_name"), objectName(objectCateID::GOLD));
    EXPECT_EQ(textOf("panel_reward/lab_num"), "800");
    EXPECT_EQ(textOf("panel_reward/lab_num#2"), "2");
    EXPECT_TRUE(untidyLabels().empty());
    shot("binding_rewards");
}

TEST_F(ShareScreensTest, TheGiftCodeBoxComesBackWithEveryOutcomeAndKeepsWhatAFailureCouldNotSend) {
    openScreen(InvitationCodeRoute{});
    play(1);
    shot("gift_code");
    EXPECT_TRUE(untidyLabels().empty());
    type("MOSS-WELCOME");
    tap("btn_ok");
    // The box is hidden as soon as the code is sent and returns with the outcome. After a success
    // it is empty, while after an error it still holds the typed code so that the player can send
    // it again.
    EXPECT_FALSE(shows("field_code"));
    play(1);
    EXPECT_TRUE(shows("@invitation_code_success"));
    pressBack();
    EXPECT_EQ(textOf("field_code"), "");

    serviceAnswers("awardkey", 500);
    type("MOSS-SPENT");
    tap("btn_ok");
    play(1);
    EXPECT_TRUE(shows("field_code"));
    EXPECT_EQ(textOf("field_code"), "MOSS-SPENT");
}

/// A share screen whose data never comes still opens its tab, with what is held.
TEST_F(ShareScreensTest, WithoutTheServicesAnswerTheOpeningTabStillShows) {
    // Two ways to fail: an HTTP error, and a good HTTP status whose body reports a failure.
    for (const auto& [status, body] : {std::pair{500, ""}, std::pair{200, R"({"result": "fail"})"}}) {
        serviceAnswers("getcode", status, body);
        openScreen(ShareRoute{});
        play(1);
        EXPECT_TRUE(shows("@facebook_shared_description")) << status;
        EXPECT_TRUE(shows("btn_share")) << status;
        // Going back to the root closes the screen, so the second case opens a new one instead of
        // finding the tab already shown.
        navigation().popToRootViewControllerAnimated();
        play(0.1);
    }
}

TEST_F(ShareScreensTest, AFailedTierClaimGivesItsButtonBack) {
    // A lord enters the newcomer's code soon after the account is made.
    clock.advance(1300);
    // Works off what the server had planned for the time just skipped. It comes before the screen
    // opens, so that the first list already has a tier to claim.
    server->drainTimeline();
    openScreen(ShareRewardRoute{});
    play(1);
    EXPECT_EQ(textOf("btn_get_reward"), i18n("get_reward"));
    for (const auto& [status, body] : {std::pair{500, ""}, std::pair{200, "<html>busy</html>"}}) {
        // Replaced after the screen has loaded, because the list and the claim use the same page
        // and the list needs the sandbox's real answer. The second case is a good HTTP status with
        // a body that is not JSON.
        serviceAnswers("getcode", status, body);
        tap("btn_get_reward");
        play(1);
        EXPECT_EQ(textOf("btn_get_reward"), i18n("get_reward")) << status;
        EXPECT_FALSE(shows("img_waiting"));
    }
    EXPECT_FALSE(shows("@tip_send_invite_code_success"));
}

}  // namespace
}  // namespace lantern
