/*
 * Drives the prison, prisoner and fallen hero screens by taps and checks both what they show and
 * what becomes of the captives. The prison cases run against the sandbox server: the fixture has
 * the player win two heroes from a neighbour and opens the prison, and releases and executions
 * then go through the server and come back into the city's data. The fallen hero cases need no
 * server state and check only the layout, once in the default language and once in Arabic.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/OtherMgr.h"
#include "sandbox/hero/Captivity.h"
#include "sandbox/hero/Heroes.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// The player's established city, whose prison holds two heroes of a neighbour's.
class PrisonScreensTest : public SandboxScreenTest {
protected:
    PrisonScreensTest() {
        enterGame(sandbox::Start::Established);
        logIn("neighbour");
        // The id has to be read while the neighbour is logged in, since the next login puts the
        // player's own id in its place.
        const int neighbourID = global().playerid;
        logIn();
        server->withPlayers([neighbourID](sandbox::Player& me) {
            sandbox::Player neighbour(me.world(), neighbourID);
            std::vector<IdPair> atStake;
            for (const sandbox::SavedHero& hero : neighbour.state<sandbox::HeroRoster>().heroes())
                atStake.push_back(idPair(hero.data().object()));
            // Two of the neighbour's heroes are enough, and the cases below count on exactly that
            // number.
            atStake.resize(2);
            sandbox::captivity::settleBattle(me, neighbour, atStake);
        });
        settle();
        openBuildingLayerByObjID(Build_Cate::Build_Prison);
        play(0.5);
    }

    const Prison& prison() { return sharedMgr<CityMgr>().GetCurrentCityItem()->GetPrisonData(); }
};

/// The owner's record is asked for when a prisoner is first shown; its name takes the place of the number.
TEST_F(PrisonScreensTest, TheOwnersNameComesToTheRowsAndThePrisonerOnceItIsKnown) {
    ASSERT_EQ(prison().prisonData.size(), 2u);
    // A copy, because the prisoner is still needed after the screens and models have been
    // refreshed.
    const Prisoner captive = prison().prisonData.front();
    // A game started again knows nobody.
    sharedMgr<OtherMgr>().Refresh();
    openBuildingLayerByObjID(Build_Cate::Build_Prison);
    play(0.5);
    EXPECT_THAT(textOf("lab_belong"), testing::Not(testing::HasSubstr(std::to_string(captive.playerID))));

    // Forgotten a second time, so that the prisoner's own screen must ask for the owner and cannot
    // lean on what the rows have just fetched.
    sharedMgr<OtherMgr>().Refresh();
    openScreen(PrisonerRoute{captive});
    play(0.5);
    EXPECT_NE(textOf("lab_belong"), "");
}

TEST_F(PrisonScreensTest, ACaptiveIsReleasedOrExecutedOnceItsWaitIsOver) {
    ASSERT_EQ(prison().prisonData.size(), 2u);
    shot("prison");
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());

    tap("btn_detail");
    play(0.5);
    EXPECT_TRUE(shows("hero_figure"));
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
    shot("prisoner");
    // The captive's own hero screen, read only, with what it wears.
    tap("btn_equip");
    play(1);
    // The experience of another player's hero is masked, and the button to raise it is absent.
    EXPECT_EQ(textOf("lab_exp"), "????? / ?????");
    EXPECT_FALSE(shows("btn_boost"));
    shot("other_hero");
    tap("btn_return");
    play(0.5);

    // The captive's wait is still running, so the execution is refused with a notice, which has to
    // be closed before the release can be tapped. The release itself asks for confirmation through
    // btn_left.
    tap("btn_kill");
    play(0.5);
    EXPECT_TRUE(shows("@prison_can_not_kill"));
    tap("btn_top_close");
    tap("btn_release");
    tap("btn_left");
    play(1);
    EXPECT_EQ(prison().prisonData.size(), 1u);

    // The wait is over.
    server->withPlayers([](sandbox::Player& me) {
        for (sandbox::Captive& captive : *me.state<sandbox::Prison>().mutable_captives())
            captive.set_executable_at(me.now());
        // Changing the saved captives alters only the server's side. The announcement brings the
        // new time to the client, which would otherwise go on refusing the execution.
        sandbox::captivity::announce(me);
    });
    play(1);
    tap("btn_detail");
    play(0.5);
    tap("btn_kill");
    play(1);
    EXPECT_TRUE(prison().prisonData.empty());
    EXPECT_GT(sharedMgr<CityMgr>().GetCurrentCityItem()->GetExecutionBuffTime(), 0);
    EXPECT_TRUE(shows("@prison_kill_get_buff_title"));
}

using FallenHeroScreenTest = ScreenTest;

TEST_F(FallenHeroScreenTest, WhatTheHeroKeepsReadsFromTheTopWhereTheCaptivesTimesWere) {
    ASSERT_TRUE(openScreen(DeadHeroRoute{.hero = IdPair{10000, 1}}));
    play(0.5);
    UIViewController& screen = *navigation().topViewController();
    const Rect panel = screen.widget("panel_times").screenBox();
    const Rect keep = screen.label("lab_keep").screenBox();
    const Rect returns = screen.label("lab_killed_time").screenBox();
    // Heights grow upwards here, so a larger y is nearer the top. The first text lies in the upper
    // half of the panel, and the second ends below it, with one unit of overlap allowed.
    EXPECT_GT(keep.y, panel.center().y);
    EXPECT_LT(returns.top(), keep.y + 1);
    EXPECT_TRUE(panel.containsPoint(returns.center()));
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
}

TEST_F(FallenHeroScreenTest, InArabicTheTwoDeedsShareARowThatReadsFromTheRight) {
    startGame(net, Language::Arabic);
    ASSERT_TRUE(openScreen(DeadHeroRoute{.hero = IdPair{10000, 1}}));
    play(0.5);
    UIViewController& screen = *navigation().topViewController();
    const Rect hero = screen.button("btn_equip").screenBox();
    const Rect revive = screen.button("btn_kill").screenBox();
    EXPECT_NEAR(hero.center().y, revive.center().y, 0.5);
    // Both buttons stand at the same height, and the one that is read first in Arabic is on the
    // right.
    EXPECT_GT(hero.x, revive.right());
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
}

TEST_F(PrisonScreensTest, AReleaseAnsweredAfterThePrisonersScreenHasGoneDoesNothing) {
    tap("btn_detail");
    play(0.5);
    // A weak pointer does not keep the screen alive, so its expiry below proves that the screen is
    // really gone before the question is answered.
    const std::weak_ptr<Node> prisoner = weak(*navigation().topViewController());
    tap("btn_release");
    ASSERT_TRUE(shows("btn_left"));

    navigation().popViewControllerAnimated();
    play(0.5);
    ASSERT_TRUE(prisoner.expired());
    tap("btn_left");
    play(1);
    // The confirmation outlives the screen that asked it. Answering it now closes it but releases
    // nobody, so both captives remain.
    EXPECT_EQ(prison().prisonData.size(), 2u);
    EXPECT_FALSE(shows("btn_left"));
}

}  // namespace
}  // namespace lantern
