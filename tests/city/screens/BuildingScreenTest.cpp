/*
 * Checks the building screen against a sandbox game. The fixture starts an established city and
 * opens the screen of its farm, so each test begins at navigation depth 1. The tests then change
 * the models behind the open screen, or open a further one, and read what is shown after some
 * play.
 */
#include "app/config/general/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/SpecialItem.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "framework/ui/UIListView.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

class BuildingScreenTest : public SandboxScreenTest {
protected:
    BuildingScreenTest() {
        enterGame(sandbox::Start::Established);
        farm = sharedMgr<CityMgr>().GetCurrentCityItem()->GetBuildingLevel(Build_Cate::Build_Farm).id;
        openBuildingScreen(farm);
    }

    IdPair farm;
};

TEST_F(BuildingScreenTest, TheJobsButtonAsksForHelpWhileItMay) {
    sharedMgr<CityMgr>().UpgradeBuilding(farm, ProductionMode::PM_Resources);
    play(1.1);
    EXPECT_EQ(textOf("btn_speed_up"), "Speed up");

    // The check is swapped while the screen is open, so the label has to turn to "Help" without
    // the screen being opened again.
    sharedMgr<TimeQueueMgr>().setHelpCheck([](int) { return true; });
    play(1.1);
    EXPECT_EQ(textOf("btn_speed_up"), "Help");
    tap("btn_speed_up");
    EXPECT_EQ(navigation().depth(), 1) << "no speed-up screen";
    // The player is in no alliance, so the server refuses, and says why.
    EXPECT_TRUE(shows("@tip_errdefine_91011"));
    tap("btn_sure");
    tap("btn_return");
    EXPECT_EQ(navigation().depth(), 0) << "the answer has freed the input";
}

TEST_F(BuildingScreenTest, ACoveredScreenGoesWithItsBuildingAndLeavesTheCover) {
    setOwned(SpecialItem::DEMOLITION, 1);
    pushScreen<SimpleControllerBase>();
    sharedMgr<CityMgr>().DemolishBuilding(farm, ProductionMode::PM_Instant);
    play(0.5);

    // Two screens were stacked. Depth 1 would also fit if the cover had gone, so the missing
    // lab_cur_level tells that the lower one left.
    EXPECT_EQ(navigation().depth(), 1);
    EXPECT_FALSE(shows("lab_cur_level"));
}

TEST_F(BuildingScreenTest, AHeroAmongTheRewardsShowsWithItsName) {
    constexpr int firstHero = 10000;
    openScreen(BuildingBuildRoute{.buildID = Build_Cate::Build_Castle});
    currentScene().find<UIListView>("scroll_view")->setScrollOffset(9999);
    play(0.5);
    shot("hero_reward");
    // The quotes are part of the text that is looked for, and the name comes from the table.
    EXPECT_TRUE(shows('"' + lookup<DescriptionLT>().GetName(firstHero) + ": +1\""));
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
}

}  // namespace
}  // namespace lantern
