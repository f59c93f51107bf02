/*
 * Drives the city map over a sandbox server and reads the result from the node tree by name.
 * Changes come in through CityMgr and other managers, through the server's own state, or through
 * touches, and play, pass or settle then gives the view time to follow. enterCity starts the game
 * and builds the view; the helpers that use view_ need showCity to have run first. The walker and
 * drum tests put their node straight into the scene and do without the map.
 */
#include "app/config/buildingdata/CityPlots.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/logic/troop/HospitalLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/prayer/PrayMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/city/BuildingDrum.h"
#include "app/views/city/BuildingsLayer.h"
#include "app/views/city/CityCamera.h"
#include "app/views/city/CityPlot.h"
#include "app/views/city/CityViewEvents.h"
#include "app/views/city/MainCityLayer.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Sprite.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "sandbox/city/City.h"
#include "sandbox/guide/GuideState.pb.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using namespace Build_Cate;
using enum ProductionMode;
using sandbox::Start;

constexpr Vec2 viewMiddle{320, 520};

class CityViewTest : public SandboxScreenTest {
protected:
    void enterCity(Start start = Start::New) {
        enterGame(start);
        showCity();
    }

    // An earlier view is removed first, so that names such as plot_9 stay unique in the scene. A
    // second call therefore gives a freshly built view within the same game.
    void showCity() {
        if (view_) view_->removeSelf();
        view_ = &currentScene().addChild(make<MainCityLayer>(), -1);
        view_->setY(macros::scrollView_common_posy);
        play(0.5);
    }

    static CityMgr& cities() { return sharedMgr<CityMgr>(); }
    static IdPair highest(int buildID) { return cities().GetCurrentCityItem()->GetBuildingLevel(buildID).id; }
    Node& ground() { return view_->camera().getScrollNode(); }
    CityPlot& plot(int index) { return view_->plot(index); }

    // The name must exist in the view, since the result of find is dereferenced unchecked. The
    // play lets the camera arrive before anything is tapped.
    void lookAt(const std::string& name) {
        view_->camera().mapMoveTo(view_->find(name)->position());
        play(0.4);
    }

    // The target is brought into view first so that the tap can land on it. The wait afterwards is
    // needed because a tap is not final at once: a later one can still replace it.
    void open(const std::string& name) {
        lookAt(name);
        tap(name);
        play(0.6);
    }

    /// Drags in equal steps and lets go.
    void drag(Vec2 from, Vec2 way, int steps) {
        // The touch goes down at the start, so the moves count from 1 and the last one reaches the
        // full way. With way {60, 0} and 60 steps each move adds 1; without the cast to double the
        // integer quotient would be 0 until the last step. No time is played between the moves.
        engine().input().touchDown(from);
        for (int step = 1; step <= steps; ++step)
            engine().input().touchMove(from + way * (double(step) / steps));
        engine().input().touchUp(from + way);
        play(0.7);
    }

    // Writes the guides into the server's state and then has the client ask for them, as the
    // client's own list would not change otherwise. Call it before showCity when the view should
    // start out with these guides.
    void reopenGuides(std::initializer_list<guideID> guides) {
        server->withPlayers([&](sandbox::Player& owner) {
            for (const guideID guide : guides)
                owner.state<sandbox::GuideState>().add_open(int(guide));
        });
        sharedMgr<GuideMgr>().RequestGuideData();
        settle();
    }

    MainCityLayer* view_ = nullptr;
};

TEST_F(CityViewTest, APlotFollowsItsBuildingFromScaffoldToDemolition) {
    enterCity();
    lookAt("plot_9");
    cities().CreateBuilding(Build_Farm, CityPlots::tagOfIndex(9), PM_Resources);
    play(0.1);
    // While the first job runs the plot has a scaffold and no level picture, not even one for
    // level 0.
    EXPECT_TRUE(shows("building_21000/jianzao"));
    EXPECT_FALSE(shows("building_21000/level_0"));
    tap("building_21000");
    EXPECT_EQ(navigation().depth(), 0U);

    pass(600);
    play(0.1);
    EXPECT_TRUE(shows("building_21000/level_1"));
    EXPECT_TRUE(shows("building_21000/shengji"));
    EXPECT_FALSE(shows("building_21000/jianzao"));

    // Both events name a plot that is already taken, by a building of another type. Neither
    // showing nor cancelling the preview may touch what stands there.
    gViewEvent().dispatch(ViewEventEnum::event_build_preview{Build_Quarry, plot(9).tag()});
    gViewEvent().dispatch(ViewEventEnum::event_cancel_preview{plot(9).tag()});
    EXPECT_TRUE(shows("building_21000/level_1")) << "a preview displaced the building";

    cities().DemolishBuilding(highest(Build_Farm), PM_Resources);
    play(0.1);
    EXPECT_TRUE(shows("building_21000/jianzao"));
    pass(600);
    // That the drum opens is the proof that the plot is empty again, since a plot with a building
    // would open the building.
    open("plot_9");
    EXPECT_TRUE(shows("drum"));
}

TEST_F(CityViewTest, AWholeNewRecordRedrawsTheBuildings) {
    enterCity();
    // The update is assembled by hand: the server's record is copied, altered and given to CityMgr
    // directly, so the server keeps its own record unchanged.
    tutorial::StoreItemPB update;
    *update.mutable_objectid() = toMessage(cities().GetCurrentCityID());
    server->withPlayers(
        [&](sandbox::Player& owner) { *update.mutable_citydata() = sandbox::city::record(owner); });
    for (tutorial::BuildingDataPB& building : *update.mutable_citydata()->mutable_buildinglist()) {
        // The level is chosen before the type is rewritten, so the watchtower gets level 12 and
        // then becomes a villa. Only the goblin shop stays at 1.
        building.mutable_mapblock()->set_lv(building.buildingid().objectid() == Build_GoblinShop ? 1 : 12);
        if (building.buildingid().objectid() == Build_Watchtower)
            building.mutable_buildingid()->set_objectid(Build_Villa);
        if (building.buildingid().objectid() == Build_Wall)
            building.mutable_mapblock()->set_blockstate(int(BlockState::UnderConstruction));
    }
    cities().UpdateData(update);

    EXPECT_TRUE(shows("building_20000/level_12"));
    // The building that changed its type must lose its old node as well as gain a new one. Nothing
    // is played since UpdateData, so the redraw may not wait for a later frame.
    EXPECT_FALSE(view_->find("building_20010"));
    EXPECT_TRUE(view_->find("building_20006"));
    lookAt("building_20001");
    EXPECT_TRUE(shows("building_20001/jianzao"));
    EXPECT_FALSE(shows("building_20001/renwu"));
    shot("wall_scaffolds");
}

TEST_F(CityViewTest, AnIdleBuildingShowsItsBadge) {
    enterCity(Start::Established);
    EXPECT_TRUE(shows("status_draft"));
    auto& barracks = sharedMgr<BarracksMgr>();
    // One soldier of the first type listed is enough to occupy the barracks; the list must not be
    // empty. The status_tech check below shows that only the busy building loses its badge.
    barracks.ProductTroop(barracks.trooplist().begin()->first, 1, PM_Resources);
    play(0.1);
    EXPECT_FALSE(shows("status_draft"));
    EXPECT_TRUE(view_->find("status_tech")->isVisible());
    pass(600);
    EXPECT_TRUE(shows("status_draft"));
}

TEST_F(CityViewTest, OnlyTheLastTapOpensAndADragOpensNothing) {
    enterCity();
    lookAt("plot_9");
    const Vec2 before = ground().position();
    // Sixty moves of one unit each: no single move is long, so the whole way has to count when a
    // drag is told from a tap.
    drag(plot(9).screenBox().center(), {60, 0}, 60);
    EXPECT_GT(ground().position().x, before.x + 50);
    EXPECT_EQ(navigation().depth(), 0U) << "a slow drag was taken for a tap";

    // Two complete taps follow each other with no time played between them, so the second arrives
    // before the first has opened anything. Only plot 20 may open.
    for (const int index : {9, 20}) {
        engine().input().touchDown(plot(index).screenBox().center() + Vec2(index == 20 ? 60 : 0, 0));
        engine().input().touchUp(plot(index).screenBox().center() + Vec2(index == 20 ? 60 : 0, 0));
    }
    play(1);
    EXPECT_EQ(navigation().depth(), 1U);
    EXPECT_TRUE(shows("plot_20/preview_21000"));
}

TEST_F(CityViewTest, AFullGoldMineIsCollectedInsteadOfOpened) {
    enterCity(Start::Established);
    clock.advance(4 * macros::ONE_HOUR_SEC);
    lookAt("building_21004");
    // Looks up the mine and its store anew at each call, so the same lambda serves before and
    // after collecting.
    const auto stored = [] {
        return cities().GetCurrentCityItem()->GetBuildingResource(highest(Build_Gold), objectCateID::GOLD);
    };
    // An assertion rather than an expectation, because below this amount the tap would not be a
    // test of collecting.
    ASSERT_GE(stored(), WholeDefine::GetGoldCount);
    EXPECT_TRUE(view_->find("coins")->hasActions());

    open("building_21004");
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(view_->find("coins")->hasActions());
    EXPECT_EQ(navigation().depth(), 0U);
}

TEST_F(CityViewTest, TheCityBurnsAndRecovers) {
    enterCity();
    const auto burn = [this](Amount seconds) {
        server->withPlayers([&](sandbox::Player& owner) { sandbox::city::burn(owner, seconds); });
        play(1);
    };
    // The second fire starts while the first still burns, and must not add another red layer;
    // "sceneRed#2" would be the second node of that name.
    burn(60);
    burn(60);
    EXPECT_TRUE(shows("sceneRed"));
    EXPECT_FALSE(shows("sceneRed#2"));
    EXPECT_TRUE(shows("building_20000/cuihui"));
    EXPECT_FALSE(shows("building_20000/renwu"));
    EXPECT_FALSE(view_->find("animal_walking_1")->isVisible());
    shot("city_burning");
    play(30);
    EXPECT_TRUE(view_->find("soldier_dead"));

    pass(60);
    // This fire is short and the 35 seconds of play run well past it, so soldiers still lying
    // there could not be put down to a city that is still burning.
    burn(5);
    play(35);
    EXPECT_FALSE(view_->find("soldier_dead")) << "the fight outlasted the fire";
    EXPECT_FALSE(shows("sceneRed"));
    EXPECT_FALSE(shows("building_20000/cuihui"));
    EXPECT_EQ(view_->find("people_walking_12")->children().size(), 4U);
}

TEST_F(CityViewTest, AWalkerGoesRestsAndTurnsBack) {
    enterGame();
    // The route from (80, 60) to (0, 0) is 100 units long. After 12 seconds the walker rests at
    // its end, and 6 seconds later x is 40, half of the way back. The figure is mirrored only on
    // the return, when x grows.
    auto& walker = currentScene().add<MainCityAnime>(WalkerRoute{{80, 60}, {0, 0}}, AnimeType::people);
    const auto& figure = dynamic_cast<const Sprite&>(*walker.children().back());
    play(12);
    EXPECT_EQ(walker.position(), Vec2(0, 0));
    EXPECT_FALSE(figure.isFlippedX());
    play(6);
    EXPECT_NEAR(walker.position().x, 40, 1);
    EXPECT_TRUE(figure.isFlippedX());
}

TEST_F(CityViewTest, AnEmptyPrayerRecordBringsThePrayerSite) {
    enterCity();
    EXPECT_FALSE(view_->find("prayer_site"));
    // The site is absent until the client asks for the list, and the answer brings it even though
    // it holds no prayer.
    sharedMgr<PrayMgr>().getPrayList();
    settle();
    EXPECT_TRUE(view_->find("prayer_site"));
}

TEST_F(CityViewTest, TwoFingersZoomWithinLimitsAndNeitherPanNorTap) {
    enterCity();
    EXPECT_NEAR(ground().scale().x, 0.906, 0.001);
    EXPECT_NEAR(ground().position().y, -966.6, 0.1);

    const Vec2 before = ground().position();
    InputRouter& input = engine().input();
    input.touchDown(viewMiddle, 0);
    input.touchDown(viewMiddle + Vec2(100, 0), 1);
    // Both fingers move in one call and stay 100 apart, so there is nothing to zoom, and the
    // shared shift of 30 must not pan. Moved one after the other, they would change their distance
    // for a moment.
    input.moveFingers({{0, viewMiddle + Vec2(0, 30)}, {1, viewMiddle + Vec2(100, 30)}});
    EXPECT_EQ(ground().position(), before);
    // The second finger goes from 100 to 390 units away, 3.9 times the distance. From a scale of
    // 0.906 that would pass 3.5, so the upper limit has to stop it.
    for (int reach = 110; reach < 400; reach += 10)
        input.touchMove(viewMiddle + Vec2(reach, 30), 1);
    input.touchUp(viewMiddle + Vec2(390, 30), 1);
    input.touchUp(viewMiddle + Vec2(0, 30), 0);
    play(1);
    // The scale may overshoot its limit by up to 2 percent, here above 1.3 and further down below
    // 0.5.
    EXPECT_THAT(ground().scale().x, testing::AllOf(testing::Ge(1.3), testing::Le(1.3 * 1.02)));
    EXPECT_EQ(navigation().depth(), 0U);

    for (int notch = 0; notch < 40; ++notch)
        input.wheel(viewMiddle, -1);
    EXPECT_THAT(ground().scale().x, testing::AllOf(testing::Ge(0.5 / 1.02), testing::Le(0.5)));
    EXPECT_FALSE(view_->camera().isSideShow());
}

TEST_F(CityViewTest, TheCameraReturnsFromAFocusAndNeverSavesOne) {
    enterCity();
    // Zooms out a little first, so that the resting scale differs from the one a new view starts
    // with and a mere reset would not pass.
    engine().input().wheel(viewMiddle, -2);
    lookAt("plot_9");
    const Rect resting = ground().boundingBox();
    const auto expectResting = [&] {
        // The origin of the box stands for the position and its width for the scale.
        EXPECT_NEAR((ground().position() - resting.origin()).length(), 0, 0.01);
        EXPECT_NEAR(ground().boundingBox().width, resting.width, 0.01);
    };

    open("plot_9");
    EXPECT_DOUBLE_EQ(ground().scale().x, 1.3);
    pressBack();
    play(0.2);
    expectResting();
    EXPECT_FALSE(shows("preview_21000"));

    // The view is rebuilt while the plot is in focus. The new one must come up at the resting
    // place, not at the close-up.
    open("plot_9");
    showCity();
    expectResting();
}

TEST_F(CityViewTest, TheDrumSnapsToTheNearestType) {
    enterGame();
    auto& drum =
        currentScene().add<BuildingDrum>(Size(640, 960), std::vector{Build_Farm, Build_Quarry, Build_Ore});
    int centred = 0;
    drum.listen(drum.settled, [&](int buildID) { centred = buildID; });

    // Each turn starts from the quarry, the middle type. Ways from -100 to 59 fall back to it,
    // while 60 reaches the ore and -101 the farm. The turns of 400 stop at the end types, so the
    // drum does not run round.
    const std::pair<double, int> turns[]{{59, Build_Quarry}, {60, Build_Ore},    {-100, Build_Quarry},
                                         {-101, Build_Farm}, {-400, Build_Farm}, {400, Build_Ore}};
    for (const auto& [way, expected] : turns) {
        drum.turnTo(Build_Quarry);
        // Long ways are split into four moves of 100, so no single move exceeds 160.
        drag(viewMiddle, {0, way}, std::abs(way) > 160 ? 4 : 1);
        EXPECT_EQ(centred, expected) << way;
    }
}

TEST_F(CityViewTest, ATaskLeadsToAnEmptyPlotWithItsTypeOnTheDrum) {
    enterCity();
    buildBuildingToLevel(Build_Gold, 1);
    play(1);
    EXPECT_EQ(navigation().depth(), 0U);

    buildBuildingToLevel(Build_Ore, 1);
    play(1);
    EXPECT_TRUE(shows("plot_1/preview_21003"));

    // From one drum to the next, and back to the scale before both.
    buildBuildingToLevel(Build_Prison, 1);
    play(1);
    EXPECT_EQ(navigation().depth(), 1U);
    // The first drum was still open. Depth 1 together with the missing old preview shows that the
    // second replaced it instead of lying on top.
    EXPECT_FALSE(view_->find("preview_21003"));
    EXPECT_TRUE(shows("plot_30/preview_20005"));
    EXPECT_TRUE(shows("cell_20005/img_lock"));
    EXPECT_TRUE(shows("@not_reach_condition"));
    // A type that cannot be built yet is still offered, with its lock and the reason, but the
    // button stays disabled.
    EXPECT_FALSE(navigation().topViewController()->button("btn_install").isButtonEnabled());
    shot("drum_locked");
    pressBack();
    play(0.2);
    EXPECT_NEAR(ground().scale().x, 0.906, 0.001);
}

TEST_F(CityViewTest, AJumpOpensABuildingOrSaysThatThereIsNone) {
    enterCity();
    openBuildingLayerByObjID(Build_Farm);
    // The tip does not count as a screen, so the depth stays at 0.
    EXPECT_TRUE(findOnScene<SimpleTipWindow>());
    EXPECT_EQ(navigation().depth(), 0U);
    pressBack();

    cities().CreateBuilding(Build_Farm, CityPlots::tagOfIndex(9), PM_Instant);
    settle();
    openBuildingLayerByObjID(Build_Farm);
    EXPECT_EQ(textOf("lab_title"), "Farm");
    openBuildingLayerByObjID(Build_WarHalls, true);
    EXPECT_EQ(navigation().depth(), 2U);

    // Guidance replaces the open screens, and leaves the building in view.
    buildBuildingToLevel(Build_Farm, 2);
    play(0.5);
    EXPECT_EQ(navigation().depth(), 1U);
    pressBack();
    EXPECT_TRUE(shows("building_21000"));
}

TEST_F(CityViewTest, AJumpWithNowhereToGoSaysSo) {
    enterCity(Start::Established);
    // Plots count from 1, and outerCount is included. Settling in each round lets one farm arrive
    // before the next plot is examined.
    for (int index = 1; index <= CityPlots::outerCount; ++index) {
        if (!plot(index).building()) cities().CreateBuilding(Build_Farm, plot(index).tag(), PM_Instant);
        settle();
    }
    buildBuildingToLevel(Build_Quarry, 1);
    play(1);
    EXPECT_TRUE(shows("@tip_no_empty_block"));
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
}

TEST_F(CityViewTest, TheTutorialTurnsTheCameraAndTheDrum) {
    using enum guideID;
    enterGame();
    // The guides are reopened before the view exists, hence enterGame and a later showCity in
    // place of enterCity.
    reopenGuides({op_BuildStone, op_BuildAcademy, op_BuildThirdIn});
    showCity();
    play(1);
    EXPECT_EQ(ground().position(), Vec2(-1152, 0));
    // There is no lookAt before this tap: it lands only if the tutorial has already turned the
    // camera to the plot.
    tap("plot_20");
    play(0.6);
    EXPECT_TRUE(shows("preview_21002"));
    pressBack();

    sharedMgr<GuideMgr>().FinishGuideStep(op_BuildStone);
    play(1.5);
    EXPECT_EQ(ground().position(), Vec2(0, -942.5));
    tap("plot_40");
    play(0.6);
    EXPECT_TRUE(shows("preview_20009"));
    // Opening a plot does not finish this step while op_BuildAcademy is still open; the same act
    // does so once that one is finished.
    EXPECT_FALSE(sharedMgr<GuideMgr>().GuideIsFinish(op_BuildThirdIn));
    pressBack();

    sharedMgr<GuideMgr>().FinishGuideStep(op_BuildAcademy);
    open("plot_41");
    EXPECT_TRUE(sharedMgr<GuideMgr>().GuideIsFinish(op_BuildThirdIn));
}

TEST_F(CityViewTest, WorkAndTapsAreHeard) {
    enterCity();
    // Only the last effect is known, so each sound has to be checked before the next action makes
    // another.
    const auto heard = [] { return engine().audio().lastEffect(); };
    open("plot_9");
    EXPECT_THAT(heard(), testing::EndsWith("building_change.mp3"));
    pressBack();

    cities().CreateBuilding(Build_Farm, CityPlots::tagOfIndex(9), PM_Resources);
    settle();
    EXPECT_THAT(heard(), testing::EndsWith("build.mp3"));
    // The building is dereferenced here, so the settle above must have brought it onto the plot.
    cities().SpeedUpUpgradeByVip(plot(9).building()->id());
    play(3);
    open("building_21000");
    EXPECT_THAT(heard(), testing::EndsWith("21000.mp3"));
}

TEST_F(CityViewTest, TheHospitalCallsForItsWoundedAndTheGoblinForItsBonus) {
    enterCity(Start::Established);
    // The reference is kept across the cure, so the badge must be hidden and not removed from the
    // tree.
    const Node& call = *view_->find("status_heal");
    EXPECT_TRUE(call.isVisible());
    sharedMgr<BarracksMgr>().CureTroop(HospitalLogic::GetAllTroopCureInfo().CureList, PM_Instant);
    play(0.5);
    EXPECT_FALSE(call.isVisible());

    sharedMgr<PlayerMgr>().RequestDailyLoginData();
    play(0.5);
    EXPECT_TRUE(view_->find("img_goblin")->hasActions());
    EXPECT_TRUE(view_->find("lizi_goblin")->isVisible());
}

}  // namespace
}  // namespace lantern
