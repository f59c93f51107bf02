/*
 * Opens the alliance hub for an ordinary member and checks its header and how the screen closes
 * when the membership ends. The constructor puts the player and the managers in place, opens the
 * screen and only then delivers the alliance record, so the header has to fill itself from a late
 * reply. The two leaving cases share expectLeaving, which sends a notice, looks for its message
 * and confirms it.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

// Must equal the pid in the message texts below, or the records and the removal notice would be
// about somebody else.
constexpr int Me = 1;

/// A member of a three-member alliance on its own screen, with the test playing the server.
class AllianceHubScreenTest : public ScreenTest {
protected:
    AllianceHubScreenTest() {
        // The player ID comes before the replies, so that the player info can be recognised as the
        // player's own.
        sharedMgr<PlayerMgr>().SetPayerid(Me);
        sharedMgr<AllianceBaseMgr>().Init();
        receiveText(STC_ALLIANCE_GET_PLAYERINFO_BACK, "playerInfo {pid: 1 aid: 7 post: 2509}");
        openScreen(AllianceViewRoute{});
        play(0.1);
        receiveText(STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK,
                    "allianceInfo {aid: 7 name: 'Moss' sign: 'MOS' giftlevel: 2 topUrl: 2000 bottomUrl: 1000 "
                    "power: 5200 headCount: 3 presidentID: 2}");
        play(0.1);
    }

    void expectLeaving(const std::string& notice, const std::string& text) {
        receiveText(STC_ALLIANCE_NOTIFY, notice);
        play(0.1);
        EXPECT_TRUE(shows(text));
        // The hub stays open behind the message until the player confirms it. Closing at once
        // would take the screen away without an explanation.
        EXPECT_TRUE(isScreenOpen<AllianceViewRoute>());
        tap("@btn_title_sure");
        // Gives the closing time to finish before the screen is looked for again.
        play(0.5);
        EXPECT_FALSE(isScreenOpen<AllianceViewRoute>());
    }
};

TEST_F(AllianceHubScreenTest, TheHeaderShowsTheOwnAlliance) {
    EXPECT_EQ(textOf("lab_name"), "(MOS)Moss");
    EXPECT_EQ(textOf("lab_power_value"), "5200") << "written as the record holds it";
    EXPECT_EQ(textOf("lab_members_value"), "3");
    EXPECT_EQ(textOf("lab_gift_level"), "Gift level 2");
    EXPECT_TRUE(shows("\"War Hall\"")) << "the menu names the building as the city does";
    EXPECT_TRUE(untidyLabels().empty());
    shot("alliance_hub");
}

TEST_F(AllianceHubScreenTest, ARemovalIsToldAndClosesTheAllianceScreens) {
    expectLeaving("id: 6 pid: 1", "@alliance_beremove_notify");
}

TEST_F(AllianceHubScreenTest, ADismissalIsToldAndClosesTheAllianceScreens) {
    // Unlike a removal, this notice names no player, because it concerns the whole alliance.
    expectLeaving("id: 7", "@alliance_bedismiss_notify");
}

}  // namespace
}  // namespace lantern
