#include <array>
#include <vector>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/view/scene.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Node.h"
#include "protocol/globalcmd/Notity.h"
#include "sandbox/player/Profile.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

class HeroScreenTest : public SandboxScreenTest {
protected:
    HeroScreenTest() {
        enterGame(sandbox::Start::Established);
        play(2);
        openScreen(HeroViewRoute{});
        play(1);
    }

    /// A finger drawn across the hero's stage, and let go at once.
    static void swipe(double way) {
        const Vec2 from = currentScene().find("panel_swipe")->screenBox().center();
        engine().input().touchDown(from);
        engine().input().touchMove(from + Vec2{way / 2, 0});
        engine().input().touchUp(from + Vec2{way, 0});
    }

    /// The figures on the hero's stage, the leaving one first.
    static std::vector<Node*> figures() {
        std::vector<Node*> found;
        for (const NodePtr& child : currentScene().find("hero_figure")->children())
            found.push_back(child.get());
        return found;
    }
};

TEST_F(HeroScreenTest, TheShownHeroShrinksAwayAndTheNextGrowsInFromTheOtherSide) {
    // A finger moved to the right pages forward and the figures go right; to the left, back and left.
    struct Turn {
        double way;
        double side;
    };
    for (const Turn turn : std::array<Turn, 2>{{{120, 1}, {-120, -1}}}) {
        SCOPED_TRACE(turn.way);
        ASSERT_EQ(figures().size(), 1u);
        const Node& resting = *figures().front();
        const Vec2 place = resting.position();
        const double full = resting.scale().x;

        swipe(turn.way);
        play(0.15);
        ASSERT_EQ(figures().size(), 2u);
        const Node& leaving = *figures().front();
        const Node& coming = *figures().back();
        EXPECT_GT(turn.side * (leaving.position().x - place.x), 0);
        EXPECT_LT(leaving.scale().x, full);
        EXPECT_FALSE(coming.isVisible());

        play(0.3);
        ASSERT_EQ(figures().size(), 1u);
        EXPECT_TRUE(figures().front()->isVisible());
        EXPECT_LT(turn.side * (figures().front()->position().x - place.x), 0);

        play(0.5);
        EXPECT_NEAR(figures().front()->position().x, place.x, 0.01);
        EXPECT_NEAR(figures().front()->scale().x, full, 0.001);
    }
}

/// Read from the right, the next hero lies to the left, and its arrow points there.
TEST_F(SandboxScreenTest, InArabicTheNextHerosArrowStandsAtTheLeft) {
    enterGame(sandbox::Start::Established, DevicePlatform::Desktop, Language::Arabic);
    play(2);
    openScreen(HeroViewRoute{});
    play(1);
    EXPECT_LT(currentScene().find("btn_nex")->screenBox().right(), screenSize().width / 2);
    EXPECT_GT(currentScene().find("btn_pre")->screenBox().x, screenSize().width / 2);
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
}

/// An established city in a kingdom of lords, one of whom holds the hero 10001 in its prison.
class CaptorPanelTest : public SandboxScreenTest {
protected:
    CaptorPanelTest() {
        lords = 12;
        enterGame(sandbox::Start::Established);
        play(2);
        // What the start happened to learn of the captor is forgotten, so that each case tells it anew.
        sharedMgr<OtherMgr>().Refresh();
    }

    static const HeroItem& held() {
        for (const HeroItem* hero : sharedMgr<HeroMgr>().GetSelfHeroItemList())
            if (hero->id().ObjectID == 10001) return *hero;
        throw std::logic_error("no hero 10001");
    }

    /// Tells the player of the captor as the server would: its player record alone, or with its city's.
    void tellOfCaptor(bool withCity) {
        const int captorID = held().capturedPlayerID();
        server->withPlayers([&](sandbox::Player& me) {
            sandbox::Player captor(me.world(), captorID);
            if (withCity) return sandbox::profile::show(me, captor);
            tutorial::NotityPlayerListPB players;
            *players.add_listdata() = sandbox::profile::recordOf(captor);
            me.push(STC_NOTITY_PLAYERDATA, players);
        });
        settle();
    }

    std::string captorName() {
        return sharedMgr<OtherMgr>().GetPlayerDataEx(held().capturedPlayerID())->playername();
    }
};

TEST_F(CaptorPanelTest, NamesTheCaptorAndItsCityHoweverTheyBecameKnown) {
    ASSERT_EQ(held().state(), HeroState::BeCaptured);

    // The captor's record was known before the screen opened, and its city was not.
    tellOfCaptor(false);
    openScreen(HeroViewRoute{.hero = held().id()});
    play(1);
    ASSERT_TRUE(shows("lab_captor"));
    EXPECT_THAT(textOf("lab_captor"), testing::HasSubstr(captorName()));
    EXPECT_THAT(textOf("lab_coordinate"), testing::HasSubstr("X:"));
    popToMain();
    play(0.5);

    // Nothing was known, the screen's own question goes unanswered, and both records come unasked.
    sharedMgr<OtherMgr>().Refresh();
    ASSERT_TRUE(server->muteNext("CTS_GET_PLAYER_BYID"));
    openScreen(HeroViewRoute{.hero = held().id()});
    play(1);
    EXPECT_FALSE(shows("lab_captor"));
    tellOfCaptor(true);
    play(0.5);
    ASSERT_TRUE(shows("lab_captor"));
    EXPECT_THAT(textOf("lab_captor"), testing::HasSubstr(captorName()));
}

TEST_F(CaptorPanelTest, TheCaptorsHeroesThatComeAfterTheirScreenOpenedAreShownThere) {
    const int captorID = held().capturedPlayerID();
    ASSERT_FALSE(sharedMgr<HeroMgr>().GetOtherPlayerHeroList(captorID).has_value());
    openScreen(OtherHeroRoute{.playerID = captorID});
    play(1);
    EXPECT_FALSE(shows("panel_desc"));

    // The profile's question for them was slower than the player's finger.
    sharedMgr<HeroMgr>().ReqOtherHeroList(captorID);
    play(1);
    ASSERT_TRUE(sharedMgr<HeroMgr>().GetOtherPlayerHeroList(captorID).has_value());
    EXPECT_TRUE(shows("panel_desc"));
    EXPECT_NE(textOf("lab_name"), "");
    EXPECT_TRUE(shows("btn_nex"));
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
}

}  // namespace
}  // namespace lantern
