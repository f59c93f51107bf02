#include "app/constant/Build_Cate.h"
#include "app/controllers/guide/GuideDirector.h"
#include "app/logic/RequestMainSceneData.h"
#include "app/models/city/CityMgr.h"
#include "app/views/main/MainLayer.h"
#include "sandbox/guide/GuideState.pb.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using enum guideID;
using namespace GuideStepType;

/// A guide over the real main screen, which gives it its targets.
class CityGuideTest : public SandboxScreenTest {
protected:
    void gameStarted() override {}
};

TEST_F(CityGuideTest, LeadsFromThePlotThroughTheDrumToAStandingFarm) {
    enterGame();
    server->withPlayers([](sandbox::Player& owner) {
        for (const guideID guide : {op_BuildFarm, op_BuildStone, op_Gather})
            owner.state<sandbox::GuideState>().add_open(int(guide));
    });
    sharedMgr<GuideMgr>().RequestGuideData();
    RequestMainSceneData();
    settle();
    const GuideRecord farm{{{type_delay{1.5}},
                            {type_shade{}},
                            {type_delay{0.5}},
                            {type_delay{}},
                            {type_shade{}},
                            {type_shade{}},
                            {type_sendCmd{}}}};
    sharedMgr<GuideDirector>().setScript({{op_BuildFarm, farm}});
    currentScene().add<MainLayer>();

    for (const char* target : {"plot_9", "btn_build", "btn_instant_build"}) {
        play(2);
        const Rect hole = currentScene().find("btn_guide")->screenBox();
        EXPECT_TRUE(hole.containsPoint(currentScene().find(target)->screenBox().center())) << target;
        tap("btn_guide");
    }

    play(1);
    EXPECT_EQ(sharedMgr<CityMgr>().buildingLevel(Build_Cate::Build_Farm), 1);
    EXPECT_TRUE(sharedMgr<GuideMgr>().GuideIsFinish(op_BuildFarm));
    EXPECT_FALSE(sharedMgr<GuideMgr>().InGuide());
    tap("btn_items");
    EXPECT_EQ(navigation().depth(), 1);
}

}  // namespace
}  // namespace lantern
