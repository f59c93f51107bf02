/*
 * Plays scripted guides over the real MainLayer and city camera, so that the targets come from the
 * screen itself. Each test opens guides on the server, sets the director's script and only then
 * adds MainLayer, after which the frames it plays carry the guide along. The guide's hole is found
 * as btn_guide and compared in screen coordinates with the control beneath it.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/guide/GuideDirector.h"
#include "app/logic/RequestMainSceneData.h"
#include "app/models/city/CityMgr.h"
#include "app/views/city/CityCamera.h"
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
    // Left empty, since each test adds MainLayer itself once its script is set.
    void gameStarted() override {}

    /// A new city whose tutorial has those guides still to come.
    void enterWithOpenGuides(std::initializer_list<guideID> guides) {
        enterGame();
        server->withPlayers([&](sandbox::Player& owner) {
            for (const guideID guide : guides)
                owner.state<sandbox::GuideState>().add_open(int(guide));
        });
        // The guides were opened after the game had been entered, so the client has to ask for its
        // guide data again.
        sharedMgr<GuideMgr>().RequestGuideData();
        RequestMainSceneData();
        settle();
    }
};

TEST_F(CityGuideTest, LeadsFromThePlotThroughTheDrumToAStandingFarm) {
    enterWithOpenGuides({op_BuildFarm, op_BuildStone, op_Gather});
    const GuideRecord farm{{{type_delay{1.5}},
                            {type_shade{}},
                            {type_delay{0.5}},
                            {type_delay{}},
                            {type_shade{}},
                            {type_shade{}},
                            {type_sendCmd{}}}};
    sharedMgr<GuideDirector>().setScript({{op_BuildFarm, farm}});
    currentScene().add<MainLayer>();

    // The three shades of the script in turn; two seconds outlast the opening delay of 1.5, and a
    // tap in the hole leads to the next.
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
    // The items button answers again only if the guide has given the input back.
    tap("btn_items");
    EXPECT_EQ(navigation().depth(), 1);
}

/// The plot lies near the town's left edge: the camera goes toward it only as far as the ground reaches.
TEST_F(CityGuideTest, BringingAPlotIntoViewShowsNothingBeyondTheCitysGround) {
    enterWithOpenGuides({op_BuildBarrack, op_BuildAcademy, op_Gather});
    const GuideRecord barracks{{{type_delay{1.5}}, {type_delay{0.5}}, {type_shade{}}}};
    // The first two guides have no steps and are not among those opened, so the chain runs on to
    // op_BuildBarrack.
    sharedMgr<GuideDirector>().setScript({{op_BuildFarm, {{}, op_BuildStone}},
                                          {op_BuildStone, {{}, op_BuildBarrack}},
                                          {op_BuildBarrack, barracks}});
    currentScene().add<MainLayer>();
    play(4);

    const auto* camera = currentScene().find<CityCamera>("city");
    ASSERT_TRUE(camera);
    ASSERT_TRUE(shows("btn_guide"));
    const Rect view = camera->screenBox();
    const Rect ground = camera->getScrollNode().screenBox();
    // The ground must reach at least to all four edges of the view.
    EXPECT_LE(ground.x, view.x);
    EXPECT_GE(ground.right(), view.right());
    EXPECT_LE(ground.y, view.y);
    EXPECT_GE(ground.top(), view.top());
    const Rect hole = currentScene().find("btn_guide")->screenBox();
    EXPECT_TRUE(hole.containsPoint(currentScene().find("plot_39")->screenBox().center()));
    EXPECT_TRUE(view.containsPoint(hole.center()));
}

}  // namespace
}  // namespace lantern
