/*
 * Runs the map view against scripted server messages and looks at the nodes that come of them. A
 * test writes tiles and marches as protobuf text, pushes them, lets game time pass with play() and
 * then finds or counts nodes by name. The fixture settles who the player is and where home lies
 * before it adds the map layer. Later tests go on to what opens over the map: a march, the
 * introduction to the world, the refusals to march, a resource tile and the scout's price.
 */
#include <algorithm>
#include <chrono>

#include <gmock/gmock.h>

#include "app/controllers/Stage.h"
#include "app/controllers/world/MarchController.h"
#include "app/models/ViewEvents.h"
#include "app/models/buff/BuffMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/world/DetectCostWindow.h"
#include "app/views/world/MapArmyAnimationLayer.h"
#include "app/views/world/MapCitiesLayer.h"
#include "app/views/world/MapLayer.h"
#include "app/views/world/ResBlockInfoLayer.h"
#include "app/views/world/WorldMapViewEvents.h"
#include "engine/Sprite.h"
#include "protocol/globalcmd/Buff.h"
#include "protocol/globalcmd/Notity.h"
#include "tests/guide/guideNotice.h"
#include "tests/support/screens/ScreenTest.h"
#include "tests/world/ScriptedWorld.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;
using enum MapBlockCate;
using enum BattleQueue_Cate;

/// The map view over tiles that the test writes, all near the player's city at (100, 100).
class MapViewTest : public WithScreens<ScriptedWorld> {
protected:
    // The player's id and kingdom are set before the arrival at home and before the layer is made,
    // so the view starts with a known owner and place. The bare sharedMgr calls drop their result
    // and stand here for their effect.
    MapViewTest() {
        startGame(net);
        sharedMgr<OtherMgr>();
        sharedMgr<CityMgr>();
        sharedMgr<PlayerMgr>().SetPayerid(Me);
        sharedMgr<PlayerMgr>().SetKingdom(Home.kingdom);
        arrive(atHome);
        sharedMgr<WorldMapMgr>();
        view = &currentScene().add<MapLayer>();
        play(0.5);
    }

    // Queue, army and time get the same id, so a test can ask for its march by one number.
    // `interval` is the whole length in seconds and `remaining` what is left of it: 20 of 40 puts
    // the squad halfway. The kingdom is written as 3, whatever the two points say.
    static std::string march(int queueID, WorldPoint out, WorldPoint target, int remaining, int interval,
                             BattleQueue_Cate cate = BattleQueue_Battle, int playerID = Me) {
        return fmt::format(
            "queueID: {} cate: {} armyInfo {{ armyID: {} playerID: {} }} "
            "out {{ kingdom: 3 x: {} y: {} }} target {{ kingdom: 3 x: {} y: {} }} "
            "timeInfo {{ timeID: {} remaining: {} interval: {} }}",
            queueID, static_cast<int>(cate), queueID, playerID, out.x, out.y, target.x, target.y, queueID,
            remaining, interval);
    }

    int countNamed(const std::string& name) const {
        int count = 0;
        // A std::function, because the lambda has to call itself. Hidden nodes are not counted, so
        // an object that waits unseen in the tree is as good as gone.
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (node.name() == name && node.isShown()) ++count;
            for (const NodePtr& child : node.children())
                visit(*child);
        };
        visit(*view);
        return count;
    }

    static WorldMapMgr& map() { return sharedMgr<WorldMapMgr>(); }

    /// Closes whatever lies over the map.
    void closeWindows() {
        // Held by value, so that taking children out of the scene does not disturb the loop over
        // them.
        const auto children = currentScene().children();
        for (const NodePtr& child : children)
            if (child.get() != view && child->zOrder() >= DrawOrder::window) child->removeSelf();
        play(0.1);
    }

    // Points to the layer that the constructor added; a test that adds another MapLayer leaves it
    // on the first.
    MapLayer* view = nullptr;
};

TEST_F(MapViewTest, DrawsWhatTheTilesHoldAFewAtATimeAndAgainWhenATileChangesKind) {
    pushTiles(tile(102, Block_Resources, "blockID: 30306") +
              tile(98, Block_Monster, "blockID: 30500 progress: 1") + tile(99, Block_Ldle, "blockID: 31000"));
    play(0.5);
    EXPECT_EQ(countNamed("block_30306"), 1);
    EXPECT_EQ(countNamed("block_30500"), 1);
    // An idle tile puts no object of its own on the map.
    EXPECT_EQ(countNamed("block_31000"), 0);

    // A new layout takes a fresh object; the old one goes back to its pool.
    pushTiles(tile(102, Block_Resources, "blockID: 30307"));
    play(0.5);
    EXPECT_EQ(countNamed("block_30306"), 0);
    EXPECT_EQ(countNamed("block_30307"), 1);

    pushTiles(tile(102, Block_Ldle, "blockID: 31000"));
    play(0.5);
    EXPECT_EQ(countNamed("block_30307"), 0);
}

TEST_F(MapViewTest, TheSparksOverTheOwnCityFadeWithItsCrown) {
    // The city comes in two messages, its record and its tile, tied together by the same playerID
    // and cityID.
    receiveText(STC_NOTITY_CITYDATA,
                fmt::format("listData {{ playerID: {} cityID {{ ObjectID: 30000 PrivateID: 1 }} "
                            "point {{ kingdom: 3 x: 100 y: 100 }} cityLv: 6 }}",
                            Me));
    pushTiles(tile(100, Block_City,
                   fmt::format("blockID: 30000 playerID: {} cityID {{ ObjectID: 30000 PrivateID: 1 }}", Me)));
    play(0.5);
    ASSERT_TRUE(shows("my_city"));

    // A cycle is a second's fade in, two seconds shown and a second's fade out; then it starts again.
    std::vector<double> crown;
    // 24 steps of a quarter second make six seconds, more than one whole cycle of four, so both
    // fades are sampled.
    for (int step = 0; step < 24; ++step) {
        crown.push_back(opacityOf("my_city/img_crown"));
        EXPECT_NEAR(opacityOf("my_city/crown_sparks"), crown.back(), 0.01) << "at " << step * 0.25 << " s";
        play(0.25);
    }
    // Two opacities that never moved would agree as well; these bounds make sure that the crown
    // really faded out and in.
    EXPECT_LT(std::ranges::min(crown), 0.1);
    EXPECT_GT(std::ranges::max(crown), 0.99);
    shot("own_city_crown");
}

TEST_F(MapViewTest, ATileThatArrivedOutOfViewIsDrawnWhenTheViewComesToIt) {
    pushTiles(tile(160, Block_Resources, "blockID: 30312"));
    play(0.5);
    EXPECT_EQ(countNamed("block_30312"), 0);
    // Nothing is pushed again after the jump: the view has to draw the tile from what the map data
    // kept.
    view->jumpTo(at(160));
    play(0.5);
    EXPECT_EQ(countNamed("block_30312"), 1);
}

TEST_F(MapViewTest, AMarchWalksItsLineUntilItEndsOrStops) {
    pushTiles(
        tile(104, Block_Resources, "blockID: 30306 atkList { " + march(7, Home, at(104), 20, 40) + " }"));
    play(0.2);
    ASSERT_EQ(countNamed("my_squad"), 1);
    // value() throws if the squad is not on the map, which fails the test here instead of
    // comparing a made-up place.
    const Vec2 start = view->objects().getArmyOnMapPosition(7).value();
    play(5);
    const Vec2 later = view->objects().getArmyOnMapPosition(7).value();
    // The squad's way is measured by its distance to the target, which must have shrunk in the
    // five seconds.
    EXPECT_LT((later - mapGeometry::mapPosFromTilePos({104, 100})).length(),
              (start - mapGeometry::mapPosFromTilePos({104, 100})).length());

    // The tile still lists the march; the event alone must take away both the squad and its
    // position.
    gViewEvent().dispatch(event_march_stop{7, 7});
    play(0.1);
    EXPECT_EQ(countNamed("my_squad"), 0);
    EXPECT_EQ(view->objects().getArmyOnMapPosition(7), std::nullopt);
}

TEST_F(MapViewTest, MarchesWithoutLengthOrTimeAndTilesOffTheMapBreakNothing) {
    // The marches are bad in one way each: the first starts where it ends, the second has an
    // interval of zero, which no progress can be divided by, and the third has negative times,
    // whose ratio of 50 / 60 would look quite ordinary. Tiles -1 and 400 lie outside 0 to 350, and
    // 77 is a number cast to a kind of tile.
    pushTiles(tile(99, Block_Resources,
                   "blockID: 30306 atkList { " + march(1, at(99), at(99), 8, 60) + " } atkList { " +
                       march(2, Home, at(99), 10, 0) + " } atkList { " + march(3, Home, at(99), -50, -60) +
                       " }") +
              tile(-1, Block_Monster, "blockID: 30500") + tile(400, Block_City, "blockID: 999999") +
              tile(98, static_cast<MapBlockCate>(77), "blockID: 31000"));
    // Twelve seconds outlast the 8 and 10 that the first two marches had left, so their ends are
    // passed as well.
    play(12);
    EXPECT_EQ(countNamed("my_squad"), 0);
    EXPECT_EQ(countNamed("block_30306"), 1);
}

TEST_F(MapViewTest, AReplyWithPointsFarOffTheMapIsDroppedAtOnceAndTheMapGoesOn) {
    // A billion still fits in an int, so it arrives as a valid number. Work that grew with the
    // distance, such as laying a line tile by tile, would overrun the limit below.
    constexpr int Far = 1'000'000'000;
    const auto asked = std::chrono::steady_clock::now();
    receiveText(STC_REQUEST_MAPDATA_BACK,
                tile(104, Block_Resources,
                     "blockID: 30306 atkList { " + march(7, Home, at(Far), 20, 40) + " } atkList { " +
                         march(8, at(-Far), at(104), 20, 40) + " }") +
                    tile(Far, Block_City, "blockID: 999999 playerID: 22"));
    play(0.5);
    // steady_clock measures the real time spent, while play() is told how much game time to run.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
    EXPECT_EQ(countNamed("march_line"), 0);
    // The far tile is not kept at all. The near one is kept without its two marches, as each of
    // them has one end far off the map.
    EXPECT_EQ(map().findPointData(at(Far)), nullptr);
    EXPECT_THAT(map().findPointData(at(104))->GetArriveArmyList(), testing::IsEmpty());

    // The same tile must still take a sound march after the bad ones were dropped.
    pushTiles(
        tile(104, Block_Resources, "blockID: 30306 atkList { " + march(9, Home, at(104), 20, 40) + " }"));
    play(0.5);
    EXPECT_EQ(countNamed("my_squad"), 1);
}

TEST_F(MapViewTest, AnotherPlayersMarchThatIsSpedUpGoesOnAtItsNewPace) {
    // This march stands in the battleList of the tile it leaves, not in the atkList of the tile it
    // goes to.
    const std::string out = tile(
        97, Block_City,
        "playerID: 22 battleList { " + march(8, at(97), at(104), 60, 60, BattleQueue_Battle, Rival) + " }");
    pushTiles(out);
    play(1);
    ASSERT_EQ(countNamed("squad"), 1);
    // The same march with 6 of 60 seconds left: nine tenths of the way are done at a stroke.
    pushTiles(tile(
        97, Block_City,
        "playerID: 22 battleList { " + march(8, at(97), at(104), 6, 60, BattleQueue_Battle, Rival) + " }"));
    play(0.1);
    const Vec2 squad = view->objects().getArmyOnMapPosition(8).value();
    const Vec2 target = mapGeometry::mapPosFromTilePos({104, 100});
    const Vec2 home = mapGeometry::mapPosFromTilePos({97, 100});
    // About a tenth of the way should be left, and a fifth leaves room for the frames between. At
    // its old pace the squad would have nearly all of it still to go.
    EXPECT_LT((squad - target).length(), (home - target).length() * 0.2);
}

TEST_F(MapViewTest, AMarchWhoseRouteAndTimeHoldGoesOnUndisturbedByEachPushOfItsTile) {
    const auto battle = [](int remaining, int target) {
        return tile(97, Block_City,
                    "playerID: 22 battleList { " +
                        march(8, at(97), at(target), remaining, 60, BattleQueue_Battle, Rival) + " }");
    };
    const auto squad = [] { return currentScene().find("squad"); };
    pushTiles(battle(60, 104));
    play(1);
    ASSERT_NE(squad(), nullptr);
    // A squad drawn again is a new node, and the old one is gone at the end of its frame.
    const std::weak_ptr<Node> walking = weak(*squad());

    // Ten seconds on, the tile is pushed again: the same march, ten seconds nearer its end.
    for (int push = 0; push < 4; ++push) {
        play(10);
        // The pushed times are 50, 40, 30 and 20, while the waits add up to a little more: counted
        // from the first push, about 18.7 seconds are left when the last one says 20. So small a
        // difference must not count as a new time.
        pushTiles(battle(50 - 10 * push, 104));
        play(0.1);
        EXPECT_EQ(squad(), walking.lock().get()) << push;
    }
    // Another target is another route.
    pushTiles(battle(10, 105));
    play(0.1);
    EXPECT_EQ(walking.lock(), nullptr);
    EXPECT_EQ(countNamed("squad"), 1);
}

TEST_F(MapViewTest, ASquadOpensItsMarchWhichOffersTheOwnerRecallAndSpeedUp) {
    // The player's own squad is named "my_squad" and the rival's "squad", so each can be tapped by
    // name. The marches go to different tiles.
    pushTiles(tile(98, Block_Resources, "blockID: 30306 atkList { " + march(7, Home, at(98), 20, 40) + " }") +
              tile(99, Block_Resources,
                   "blockID: 30306 atkList { " +
                       march(8, at(102), at(99), 30, 40, BattleQueue_Battle, Rival) + " }"));
    play(0.5);
    tap("my_squad");
    play(0.5);
    EXPECT_TRUE(shows("DispatchLayer/btn_recall"));
    EXPECT_TRUE(shows("DispatchLayer/btn_speedup"));
    tap("DispatchLayer/btn_top_close");
    play(0.5);
    tap("squad");
    play(0.5);
    EXPECT_TRUE(shows("DispatchLayer"));
    EXPECT_FALSE(shows("DispatchLayer/btn_recall"));
    EXPECT_FALSE(shows("DispatchLayer/btn_speedup"));
    // The window is open on march 8, so the end of that march must close it without a tap.
    gViewEvent().dispatch(event_march_stop{8, 8});
    play(0.1);
    EXPECT_FALSE(shows("DispatchLayer"));
}

TEST_F(MapViewTest, TheFirstVisitAfterTheGatheringGuideExplainsTheWorld) {
    sharedMgr<GuideMgr>();
    receive(guideNotice(guideID::op_Gather));
    // The fixture's layer was made before the notice. A second one stands for a new visit that
    // starts with the guide's step already known.
    currentScene().add<MapLayer>();
    play(0.5);
    EXPECT_TRUE(shows("WorldIntroducedWindow"));
    EXPECT_EQ(textOf("WorldIntroducedWindow/lab_title"), i18n("worldintroduced_name_1"));
    // Showing the introduction also reports the step to the server, exactly once.
    EXPECT_THAT(sent(CTS_GUILD_FINISH_STEP), testing::SizeIs(1));

    tap("WorldIntroducedWindow/btn_top_close");
    receive(guideNotice(guideID::op_Expedition));
    currentScene().add<MapLayer>();
    play(0.5);
    EXPECT_FALSE(shows("WorldIntroducedWindow"));
}

TEST_F(MapViewTest, OnlyARefusalForThePlayersOwnProtectionOffersToGiveItUp) {
    sharedMgr<BuffMgr>();
    receiveText(STC_REQUEST_BUFF_PROPERTY_LIST_BACK,
                "buffList { timeInfo { timeID: 1 remaining: 3600 interval: 3600 } "
                "addProperty { addPropertyID: 470 value: 1 } addProperty { addPropertyID: 455 value: 1 } }");
    // City 22 is under protection through its own record, apart from the player's buffs above.
    receiveText(
        STC_NOTITY_CITYDATA,
        "listData { playerID: 22 cityID { ObjectID: 30000 PrivateID: 1 } point { kingdom: 3 x: 97 y: 100 } "
        "warFree: 1 }");
    pushTiles(tile(97, Block_City, "blockID: 30000 playerID: 22 cityID { ObjectID: 30000 PrivateID: 1 }"));
    play(0.5);
    // A march to a point without block data: nothing about the target can refuse it, so the
    // player's own protection is what answers.
    MarchController::March({.point = at(120)});
    play(0.5);
    EXPECT_TRUE(shows("@tip_my_deleteprotection"));
    // The first offer has to go, or the last check would still find it.
    closeWindows();

    // A shielded city: the plain refusal, with nothing to give up.
    MarchController::March({.point = at(97), .blockData = map().findPointData(at(97))});
    play(0.5);
    EXPECT_TRUE(shows("@tip_other_protection"));
    EXPECT_FALSE(shows("@tip_my_deleteprotection"));
}

TEST_F(MapViewTest, ASquadFacesTheWayItGoes) {
    using Facing = MapArmyAnimationLayer::Facing;
    // Starts at the origin, so `way` is both the target and the direction, with y growing upwards.
    const auto facing = [](Vec2 way) { return MapArmyAnimationLayer::facing("soldier", {0, 0}, way); };
    const auto same = [](const Facing& a, const Facing& b) {
        return a.frames == b.frames && a.mirrored == b.mirrored;
    };
    // Left and right share one set of frames, and the way to the right is the mirrored one.
    EXPECT_TRUE(same(facing({0, 10}), {"soldier_b", true}));
    EXPECT_TRUE(same(facing({0, -10}), {"soldier_f", true}));
    EXPECT_TRUE(same(facing({-10, 0}), {"soldier_lr", false}));
    EXPECT_TRUE(same(facing({10, 0}), {"soldier_lr", true}));
    // {4, 3} and {-8, -6} lie on one line in opposite directions and differ in length; both are
    // slanting ways with frames of their own.
    EXPECT_TRUE(same(facing({4, 3}), {"soldier_bi", true}));
    EXPECT_TRUE(same(facing({-8, -6}), {"soldier_fi", false}));
    // No direction at all still gets a facing, the same as the way down to the left.
    EXPECT_TRUE(same(facing({0, 0}), {"soldier_fi", false}));
}

TEST_F(MapViewTest, AResourceTileTakenOverAsTheOwnGatheringEndsOffersTheAttack) {
    // Plain joined strings, not a format, so the braces stand single here.
    const auto gathering = [](int playerID) {
        return "blockID: 30306 lastResource { key: 357 value: 5000 } gatherData { " + army(9, playerID) +
               "resource: 100 maxGather: 600 gatherSpeed: 3600 timeInfo { remaining: 300 interval: 600 } }";
    };
    pushTiles(tile(102, Block_Resources, gathering(Me)));
    play(0.5);
    // The window stays open through the next push. It has to go from the player's gathering to the
    // rival's in one step, with no empty tile between them to reset it.
    openWindow<ResBlockInfoLayer>(map().findPointData(at(102)));
    play(1.5);
    EXPECT_EQ(textOf("ResBlockInfoLayer/btn_main_label"), i18n("btn_title_back_to_city"));
    EXPECT_TRUE(shows("ResBlockInfoLayer/lab_gather_time"));

    // One push ends the player's gathering and names another gatherer.
    pushTiles(tile(102, Block_Resources, gathering(Rival)));
    play(1.5);
    EXPECT_FALSE(shows("ResBlockInfoLayer/lab_gather_time"));
    EXPECT_EQ(textOf("ResBlockInfoLayer/btn_main_label"), i18n("btn_title_attack"));
    EXPECT_TRUE(shows("ResBlockInfoLayer/btn_detect"));
}

TEST_F(MapViewTest, TheScoutsPriceIsAPlainNumberOfSilverByTheDistance) {
    // From (100, 100) to (220, 100) is 120 tiles, which makes 1200, ten a tile over this distance.
    // The number has no thousands separator.
    openWindow<DetectCostWindow>(WorldPoint{Home.kingdom, 220, 100});
    play(0.5);
    EXPECT_EQ(textOf("DetectCostWindow/lab_price"), "1200");
}

}  // namespace
}  // namespace lantern
