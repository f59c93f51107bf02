/*
 * Taps the detail button of a lookout tower row and checks that the information view opens with
 * the watchtower's description and tidy labels.
 */
#include <gmock/gmock.h>

#include "app/constant/Build_Cate.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/scene.h"
#include "app/views/world/LookoutTowerCell.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using LookoutViewsTest = ScreenTest;

TEST_F(LookoutViewsTest, TheTowersRowLeadsToWhatItTellsOfAMarch) {
    // The row is put into the scene by itself, without the list around it.
    currentScene().add<LookoutTowerCell>().setPosition({14, 400});
    play(0.1);
    EXPECT_TRUE(shows("LookoutTowerCell/lab_info"));
    tap("LookoutTowerCell/btn_detail");
    // Gives the tapped view time to appear before it is looked for.
    play(0.5);
    EXPECT_TRUE(shows("LookoutInfoController"));
    EXPECT_EQ(textOf("LookoutInfoController/lab_details"), objectDescription(Build_Cate::Build_Watchtower));
    EXPECT_TRUE(untidyLabels().empty());
}

}  // namespace
}  // namespace lantern
