/*
 * Plays a lord's ways into an alliance against the sandbox server: applying, joining at once,
 * withdrawing an application and accepting an invitation. The fixture founds two alliances with
 * ordinary protocol messages and then opens the create-and-join screen, so a test starts with both
 * on the list. Tests tap widgets, let the screens play for a second and then compare two sides:
 * what the client shows or remembers, and which alliance the server's world gives the player.
 */
#include <map>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "sandbox/alliance/Alliances.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// A player without an alliance on its join tab, with two lords' alliances to choose from: one that takes
/// applications and one that admits anyone.
class JoinAllianceSandboxTest : public SandboxScreenTest {
protected:
    // Both alliances are founded before the screen opens, so the first list it draws already holds
    // them and no test has to refresh it.
    JoinAllianceSandboxTest() {
        enterGame();
        byApplication = found("Aldric", "Mossguard", "MOS", false);
        open = found("Brenna", "Rookery", "ROK", true);
        openScreen(AllianceCreateRoute{});
        play(1);
    }

    // Founds an alliance through a fresh account and returns the alliance's id. Auto-join is set
    // by a second message for both kinds, so neither relies on what a new alliance starts with.
    // The EXPECTs do not stop a failed founding; the value() on allianceOf does.
    int found(const std::string& lord, const std::string& name, const std::string& sign, bool admitsAnyone) {
        const int who = server->addAccount(lord, sandbox::Start::New).value();
        tutorial::AllianceBasePB founding;
        founding.set_name(name);
        founding.set_sign(sign);
        founding.set_topurl(2000);
        founding.set_bottomurl(1000);
        founding.set_language(0);
        EXPECT_EQ(server->act(who, makeMessage(CTS_ALLIANCE_CREATE, founding)), std::nullopt);
        tutorial::AllianceBasePB recruiting;
        recruiting.set_isautojoin(admitsAnyone ? 1 : 0);
        EXPECT_EQ(server->act(who, makeMessage(CTS_ALLIANCE_SET_AUTO_JOIN, recruiting)), std::nullopt);
        settle();
        const int aid = server->world().allianceOf(who).value();
        // Remembered by alliance id, so that invitePlayer can later act as the founder.
        presidents[aid] = who;
        return aid;
    }

    // Works for ids that found returned; at() throws for others.
    void invitePlayer(int aid) {
        tutorial::AllianceBasePB invitation;
        invitation.set_pid(player().id());
        EXPECT_EQ(server->act(presidents.at(aid), makeMessage(CTS_ALLIANCE_INVITE_PLAYER, invitation)),
                  std::nullopt);
        settle();
    }

    std::map<int, int> presidents;

    int byApplication = 0;
    int open = 0;
};

TEST_F(JoinAllianceSandboxTest, AnApplicationWaitsAndAnOpenAllianceTakesThePlayerToItsScreen) {
    EXPECT_TRUE(shows("\"(MOS)Mossguard\""));
    EXPECT_TRUE(shows("\"(ROK)Rookery\""));
    EXPECT_TRUE(untidyLabels().empty());
    shot("alliance_join_list");

    // The button's text picks the row: "Apply" stands on Mossguard's and "Join" on Rookery's,
    // whatever their order in the list.
    tap("list_alliances/\"Apply\"");
    play(1);
    EXPECT_TRUE(AllianceLogic::CheckAllianceIsInApplyList(byApplication));
    EXPECT_FALSE(server->world().allianceOf(player().id()));

    tap("list_alliances/\"Join\"");
    play(1);
    // The application to Mossguard is still pending here and does not stand in the way of joining
    // Rookery.
    EXPECT_EQ(server->world().allianceOf(player().id()), open);
    EXPECT_TRUE(shows("lab_leader_value"));
    EXPECT_EQ(textOf("lab_name"), "(ROK)Rookery");
    EXPECT_TRUE(isScreenOpen<AllianceViewRoute>());
    EXPECT_FALSE(isScreenOpen<AllianceCreateRoute>());
}

TEST_F(JoinAllianceSandboxTest, ThePageOfAnAllianceIsReachedFromItsBadgeAndTakesTheApplication) {
    tap("list_alliances/panel_icon");
    play(1);
    const std::string name = textOf("lab_name");
    // Either alliance may come first in the list, so both names pass. The test then goes back and
    // opens Mossguard's page by id, to have a known one for the exact checks.
    ASSERT_TRUE(name == "(MOS)Mossguard" || name == "(ROK)Rookery") << name;
    navigation().popViewControllerAnimated();
    openScreen(AllianceInfoRoute{byApplication});
    play(1);
    EXPECT_EQ(textOf("lab_name"), "(MOS)Mossguard");
    EXPECT_EQ(textOf("lab_info_3"), "1/80");
    EXPECT_TRUE(shows("lab_tip"));
    EXPECT_TRUE(untidyLabels().empty());
    shot("alliance_info");
    EXPECT_EQ(textOf("btn_apply"), "Apply");

    tap("btn_apply");
    play(1);
    EXPECT_TRUE(AllianceLogic::CheckAllianceIsInApplyList(byApplication));
    EXPECT_EQ(textOf("btn_apply"), "Applied");
    EXPECT_FALSE(server->world().allianceOf(player().id()));
}

TEST_F(JoinAllianceSandboxTest, AnApplicationIsWithdrawnAndAnInvitationAcceptedFromTheInvitationsTab) {
    // The same alliance invites the player and receives an application, so the test can show that
    // withdrawing the one leaves the other to be accepted.
    invitePlayer(byApplication);
    tap("list_alliances/\"Apply\"");
    play(1);
    tap("@alliance_invite");
    play(1);
    EXPECT_TRUE(shows("list_apply/\"(MOS)Mossguard\""));
    EXPECT_TRUE(untidyLabels().empty());
    shot("alliance_applications");
    tap("list_apply/btn_cancel");
    play(1);
    EXPECT_FALSE(AllianceLogic::CheckAllianceIsInApplyList(byApplication));
    EXPECT_FALSE(shows("list_apply/\"(MOS)Mossguard\""));

    tap("@alliance_received_invites");
    play(1);
    EXPECT_TRUE(shows("list_invite/\"(MOS)Mossguard\""));
    EXPECT_TRUE(untidyLabels().empty());
    shot("alliance_invitations");
    tap("list_invite/btn_agree");
    play(1);
    EXPECT_EQ(server->world().allianceOf(player().id()), byApplication);
    EXPECT_EQ(textOf("lab_name"), "(MOS)Mossguard");
    EXPECT_TRUE(isScreenOpen<AllianceViewRoute>());
    EXPECT_FALSE(isScreenOpen<AllianceCreateRoute>());
}

}  // namespace
}  // namespace lantern
