#include <array>
#include <vector>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/util/view/scene.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Node.h"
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

}  // namespace
}  // namespace lantern
