/*
 * Checks the window about a player or an alliance and the full profile, mostly by which buttons
 * are shown, enabled or labelled for a given route. The window gets its facts from the route
 * itself, while the profile depends on player data from the server, which the tests supply as
 * scripted messages.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "framework/ui/UIPushButton.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/Notity.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

class PlayerPopupTest : public ScreenTest {
protected:
    void open(PlayerInfoWindowRoute route) {
        openScreen(std::move(route));
        play(1);
    }

    bool enabled(const std::string& name) {
        return currentScene().find<UIPushButton>(name)->isButtonEnabled();
    }
};

TEST_F(PlayerPopupTest, AnAlliancesApplyButtonSaysWhetherItIsFullOpenOrByApplication) {
    // Being full goes before joining freely: 80 members disable the button although isAutoJoin is
    // 1. With 79 there is room and the label offers to join, and with isAutoJoin 0 it offers to
    // apply.
    const struct {
        int headCount;
        int isAutoJoin;
        bool enabled;
        const char* label;
    } alliances[] = {
        {80, 1, false, "already_full"}, {79, 1, true, "alliance_join"}, {10, 0, true, "btn_title_apply"}};
    for (const auto& alliance : alliances) {
        open({.oplayeName = "Moss",
              .alliancedata = PlayerInfoWindowRoute::Alliance{5, alliance.isAutoJoin, alliance.headCount},
              .fromRanking = true});
        EXPECT_EQ(enabled("btn_apply"), alliance.enabled) << alliance.label;
        EXPECT_EQ(textOf("btn_apply"), i18n(alliance.label));
        // The route names no player ID, only an alliance, so there is nobody to write to or to
        // block.
        EXPECT_FALSE(shows("btn_mail"));
        EXPECT_FALSE(shows("btn_shield"));
        // Closes the window before the next round, so that the lookups by name meet only one.
        pressBack();
        play(1);
    }
}

TEST_F(PlayerPopupTest, ALordOfAnotherKingdomCanBeReachedByNoButtonAndAChatLordHasNoGoTo) {
    open({.oplayerID = 2'000'001,
          .oplayeName = "Aldric",
          .point = PlayerInfoWindowRoute::Place{10, 20},
          .kingdom = "S2 Emberfen",
          .fromRanking = true});
    // The buttons are there but disabled, even the one for going to the place, although the route
    // gives a point.
    for (const char* name : {"btn_info", "btn_invite", "btn_mail", "btn_shield", "btn_goto"})
        EXPECT_FALSE(enabled(name)) << name;
    pressBack();
    play(1);

    open({.oplayerID = 2'000'001, .oplayeName = "Aldric"});
    // Without a point the button is missing altogether, not merely disabled. Without a foreign
    // kingdom, mail becomes possible again, though an invitation does not.
    EXPECT_FALSE(shows("btn_goto"));
    EXPECT_FALSE(enabled("btn_invite"));
    EXPECT_TRUE(enabled("btn_mail"));
    EXPECT_TRUE(untidyLabels().empty());
}

/// The profile of a player the server cannot find is not left empty: the player is told, and is back where
/// the profile was opened.
TEST_F(PlayerPopupTest, TheProfileOfAPlayerNobodyKnowsSaysSoAndCloses) {
    openScreen(PlayerInfoRoute{2'000'777});
    play(0.5);
    // The profile is open while its answer is still pending; otherwise the depth of 0 at the end
    // would prove nothing.
    ASSERT_EQ(navigation().depth(), 1U);
    receiveText(STC_GET_PLAYER_BYID_BACK, "playerID: 2000777 err: 1504");
    play(0.5);
    EXPECT_TRUE(shows("@tip_errdefine_1504"));
    EXPECT_EQ(navigation().depth(), 0U);
}

/// Power, kills, loyalty and the statistics are plain numbers, the ratio to two decimals.
TEST_F(PlayerPopupTest, TheProfilesFiguresArePlainNumbers) {
    // Brings up the manager first, so that the record is received and the profile finds it when it
    // opens.
    sharedMgr<OtherMgr>();
    receiveText(STC_NOTITY_PLAYERDATA,
                "listData { playerID: 2000777 playerName: 'Rowan' power: 22559 kills: 1234 InAlliance: true"
                " allianceName: 'Moss' allianceTay: 'MOS' alliancePost: 2509 AllianceLoyalty: 4500"
                " BattleWin: 1500 BattleRatio: 0.666 }");
    openScreen(PlayerInfoRoute{2'000'777});
    play(0.5);
    EXPECT_EQ(textOf("lab_power_value"), "22559");
    EXPECT_EQ(textOf("lab_kill_value"), "1234");
    EXPECT_EQ(textOf("lab_loyalty_value"), "4500");
    EXPECT_EQ(textOf("lab_value#1"), "1500");
    // The ratio 0.666 is rounded, not cut off, which would give 0.66.
    EXPECT_TRUE(shows("\"0.67\""));
}

}  // namespace
}  // namespace lantern
