/*
 * Switches the main screen between the city and the world map by button, jump event, module id and
 * back key, and checks that all parts of the screen agree afterwards. A noting map stands in for
 * the real one: the tile a map is opened with lands in opened, and later moves on that map land in
 * jumps. A switch takes time, so expectView plays two seconds before it looks, and some tests act
 * in the middle of one.
 */
#include "app/controllers/general/CloudLayer.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/view/generalUtil.h"
#include "app/util/view/scene.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/main/MainBottomLayer.h"
#include "app/views/main/MainEvents.h"
#include "app/views/world/WorldPositionView.h"
#include "app/views/world/WorldView.h"
#include "protocol/globalcmd/GameTask.h"
#include "tests/main/screens/MainScreenTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using Tiles = std::vector<std::optional<WorldPoint>>;

constexpr WorldPoint farm{1, 40, 50};
constexpr WorldPoint mine{1, 7, 9};

/// Notes each tile that it is sent to.
class NotingMap : public WorldView {
public:
    // Writes into the fixture's list, so the visits can still be read when the map itself is gone.
    explicit NotingMap(Tiles& visits) : visits_(visits) {}

    void jumpTo(WorldPoint tile) override { visits_.emplace_back(tile); }
    // An empty entry stands for home, which tells it apart from a jump to a tile.
    void jumpToHome() override { visits_.emplace_back(); }
    void gotoArmyPos(int) override {}

private:
    Tiles& visits_;
};

class ViewSwitchTest : public MainScreenTest {
protected:
    // The task route is added after enterGame, because gameStarted empties the registry. The map
    // route is left out, so a test without provideWorldMap has no map to open.
    ViewSwitchTest() {
        enterGame(sandbox::Start::Established);
        leadToScreen<TaskViewRoute>();
        showMainScreen();
    }

    // Must be called before the first switch. A route without a tile is noted as nullopt.
    void provideWorldMap() {
        screenRegistry().add<MapLayerRoute>([this](const MapLayerRoute& route) {
            opened.push_back(route.tilePos);
            return make<NotingMap>(jumps);
        });
    }

    static void jumpTo(WorldPoint tile) {
        gViewEvent().dispatch(ViewEventEnum::event_tiaozhuang_world_change{tile});
    }

    /// Lets a switch end, and checks that every part of the screen agrees on the view.
    void expectView(MainCityViewType view) {
        // Long enough for a switch to finish; the last check below confirms that the clouds are
        // gone.
        play(2);
        const bool inCity = view == MainCityViewType::kViewCity;
        EXPECT_EQ(mainLayer->layerBottom().viewType(), view);
        EXPECT_EQ(mainLayer->layerMainCity().isVisible(), inCity);
        EXPECT_EQ(mainLayer->layerWorldMap() == nullptr, inCity);
        EXPECT_EQ(shows("btn_vip"), inCity);
        // The button names the view it leads to, so it reads "World" while the city is showing.
        EXPECT_EQ(textOf("lab_home"), inCity ? "World" : "City");
        EXPECT_EQ(findOnScene<CloudLayer>(), nullptr);
    }

    Tiles opened;
    Tiles jumps;
};

// Tries the button, the jump event, the navigation and the module id in turn. Each has to notice
// that no map can be opened before it closes screens or changes the view.
TEST_F(ViewSwitchTest, WithoutAWorldMapNoRoadToItChangesAnything) {
    tap("btn_quest");
    tap("btn_home");
    jumpTo(farm);
    navigation().gotoWorldMapPos({4, 5});
    generalUtil::openModuleById(static_cast<int>(moduleID::module_world));

    EXPECT_EQ(findOnScene<CloudLayer>(), nullptr);
    // The quest screen is still open: a failed jump must not have closed it.
    EXPECT_EQ(navigation().depth(), 1);
    EXPECT_EQ(sharedMgr<PlayerMgr>().getMainCityViewType(), MainCityViewType::kViewCity);
    pressBack();
    expectView(MainCityViewType::kViewCity);
}

TEST_F(ViewSwitchTest, SwitchesOnceAtATimeAndTheBackKeyClosesScreensBeforeTheMap) {
    provideWorldMap();
    mainLayer->layerBottom().btnHomeCallback();
    // The second call arrives while the first switch is running and is ignored. If it counted, the
    // view would turn back or opened would hold two entries.
    mainLayer->layerBottom().btnHomeCallback();
    expectView(MainCityViewType::kViewMap);
    EXPECT_THAT(opened, ElementsAre(std::nullopt));

    tap("btn_quest");
    // The first press closes the quest screen and leaves the map; the second, with no screen left,
    // returns to the city.
    pressBack();
    expectView(MainCityViewType::kViewMap);
    pressBack();
    expectView(MainCityViewType::kViewCity);
}

TEST_F(ViewSwitchTest, AJumpClosesTheScreensAndShowsItsTileFromEitherView) {
    provideWorldMap();
    tap("btn_quest");
    jumpTo(farm);
    expectView(MainCityViewType::kViewMap);
    EXPECT_EQ(navigation().depth(), 0);

    tap("btn_quest");
    // The map is already showing, so it is moved and not opened again: mine appears in jumps, and
    // opened still holds farm alone.
    jumpTo(mine);
    EXPECT_EQ(navigation().depth(), 0);
    EXPECT_THAT(opened, ElementsAre(farm));
    EXPECT_THAT(jumps, ElementsAre(mine));
}

TEST_F(ViewSwitchTest, AJumpInTheMiddleOfASwitchWins) {
    provideWorldMap();
    mainLayer->layerBottom().btnHomeCallback();
    // Comes during the switch to the map. The map opens once, with farm, and not first without a
    // tile.
    jumpTo(farm);
    expectView(MainCityViewType::kViewMap);

    mainLayer->layerBottom().btnHomeCallback();
    // Now the switch under way leads to the city. The jump turns it round and a map is opened
    // anew, so mine is in opened and not in jumps.
    jumpTo(mine);
    expectView(MainCityViewType::kViewMap);
    EXPECT_THAT(opened, ElementsAre(farm, mine));
    tap("btn_home");
    expectView(MainCityViewType::kViewCity);
}

TEST_F(ViewSwitchTest, AModuleJumpLeavesOnlyItsOwnScreenOrTheWorld) {
    provideWorldMap();
    pushScreen<SimpleControllerBase>();
    pushScreen<SimpleControllerBase>();
    // Ids that lead to no screen here, among them a real module whose route is not registered.
    // They must leave both pushed screens alone.
    for (const int nothing : {0, 999, 5000, 30000, static_cast<int>(moduleID::module_hero)})
        generalUtil::openModuleById(nothing);
    EXPECT_EQ(navigation().depth(), 2);

    // The two screens make way for the task screen, so the depth falls from 2 to 1. The world
    // needs no screen of its own and leaves 0.
    generalUtil::openModuleById(static_cast<int>(moduleID::module_task));
    EXPECT_EQ(navigation().depth(), 1);
    generalUtil::openModuleById(static_cast<int>(moduleID::module_world));
    EXPECT_EQ(navigation().depth(), 0);
    expectView(MainCityViewType::kViewMap);
}

/// Notes the tile that it is to name.
struct NotingPositionBar : WorldPositionView {
    void showTile(WorldPoint named) override { tile = named; }
    void setBusy(bool) override {}
    std::optional<WorldPoint> tile;
};

TEST_F(ViewSwitchTest, TheMapsFullViewHidesTheBarsAndItsArrowLeadsHome) {
    provideWorldMap();
    // Has to be registered before the map is shown, and its type is what the static_cast below
    // relies on.
    screenRegistry().add<WorldPositionRoute, NotingPositionBar>();
    tap("btn_home");
    expectView(MainCityViewType::kViewMap);
    // Made visible by hand so that it can be tapped, as the noting map never asks for it.
    mainLayer->backButton()->setVisible(true);
    tap("btn_back_home");
    // The arrow sends the map home, noted as nullopt, and the position bar is given the city's own
    // tile.
    EXPECT_THAT(jumps, ElementsAre(std::nullopt));
    EXPECT_EQ(static_cast<NotingPositionBar*>(mainLayer->layerPos())->tile,
              WorldMapMgr::GetCurrentCityPoint());

    mainLayer->hideToolbar();
    play(1.1);
    EXPECT_FALSE(shows("btn_home"));
    EXPECT_FALSE(shows("lab_food"));
    // One press leaves both the full view and the map: the resource bar is back, while the
    // position bar still exists but is hidden.
    pressBack();
    expectView(MainCityViewType::kViewCity);
    EXPECT_TRUE(shows("lab_food"));
    EXPECT_FALSE(mainLayer->layerPos()->isVisible());
}

using ChallengeButtonTest = MainScreenTest;

TEST_F(ChallengeButtonTest, ShowsWhileAChallengeIsLeft) {
    enterGame();
    // The route hands out this same node, so the test can watch its visibility from outside.
    const NodePtr button = make();
    screenRegistry().add<LimitedChallengeButtonRoute>([&](const auto&) { return button; });
    showMainScreen();

    tutorial::LimitChallengePB challenge;
    challenge.set_id(6000);
    push(STC_REQUEST_LIMIT_CHALLENGE_BACK, challenge);
    EXPECT_TRUE(button->isVisible());
    // An id of 0 means that no challenge is left, which hides the button that 6000 had shown.
    challenge.set_id(0);
    push(STC_GET_CHALLENGE_REWARD_BACK, challenge);
    EXPECT_FALSE(button->isVisible());
}

}  // namespace
}  // namespace lantern
