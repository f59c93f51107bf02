/*
 * Checks the gold mine screen: a tap collects the gathered gold once there is enough of it, and
 * leaves a smaller amount where it is.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/city/buildingJumps.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using GoldMineScreenTest = SandboxScreenTest;

TEST_F(GoldMineScreenTest, CollectsFromTheThresholdOn) {
    enterGame(sandbox::Start::Established);
    openBuildingLayerByObjID(Build_Cate::Build_Gold);
    play(0.4);
    shot("gold_mine");
    EXPECT_EQ(textOf("lab_gold_upkeep"), "120/500");
    tap("btn_getgold");
    EXPECT_EQ(textOf("lab_gold_upkeep"), "0/500");

    // The mine gains one gold in six minutes: 55 minutes give 9, which the tap leaves, and 61 give
    // 10, which it takes.
    pass(55 * 60);
    tap("btn_getgold");
    EXPECT_EQ(textOf("lab_gold_upkeep"), "9/500");

    pass(6 * 60);
    EXPECT_EQ(textOf("lab_gold_upkeep"), "10/500");
    tap("btn_getgold");
    EXPECT_EQ(textOf("lab_gold_upkeep"), "0/500");
}

}  // namespace
}  // namespace lantern
