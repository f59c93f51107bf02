/*
 * Feeds scripted server messages into WorldMapMgr and checks the requests, events, army lists and
 * countdowns that follow. Tiles arrive as text through pushTiles, and a later push for the same
 * point replaces the earlier tile with all its marches. Tests start recording events after the
 * tiles that set the scene, so that only later changes are counted. pass() moves the clock forward
 * for marches, gatherings and tile timers.
 */
#include "app/constant/ErrDefine.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/ViewEvents.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "protocol/globalcmd/GameInit.h"
#include "tests/world/ScriptedWorld.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;
using namespace testing;
using enum BattleQueue_Cate;
using enum MapBlockCate;

class WorldMapTest : public ScriptedWorld {
protected:
    /// Its queue id is a hundred more than its army's.
    static std::string march(const char* list, int armyID, BattleQueue_Cate cate, int remaining = 60,
                             const std::string& more = "", int playerID = Me) {
        // The army's id also serves as the timer's id, and `more` goes inside the march's own
        // block, so it can add fields such as a declaration.
        return fmt::format("{} {{ {} queueID: {} cate: {} timeInfo {{ timeID: {} remaining: {} }} {} }} ",
                           list, army(armyID, playerID), 100 + armyID, static_cast<int>(cate), armyID,
                           remaining, more);
    }

    static std::string gathering(int armyID, int playerID = Me) {
        // 100 already gathered and 300 of 600 seconds left, which the haul test counts on.
        return "gatherData { " + army(armyID, playerID) +
               "resource: 100 maxGather: 600 timeInfo { remaining: 300 interval: 600 } }";
    }

    std::vector<int> listedArmies() {
        std::vector<int> ids;
        for (const ArmyListEntry& entry : map.GetArmyList())
            ids.push_back(entry.armyInfo.armyID);
        return ids;
    }
};

TEST_F(WorldMapTest, TilesAreAskedForOnlyOnceTheViewIsOverHalfAScreenAway) {
    // The distance is measured on either axis from the centre of the last request, and more than 5
    // tiles asks again. (105, 95) is 5 away and stays quiet; (106, 100) is 6 away and asks. (101,
    // 100) is then 5 from that new centre, and (106, 106) is 6 from it along y.
    const std::pair<WorldPoint, std::size_t> requestsAfter[] = {
        {{0, 100, 100}, 1}, {{0, 105, 95}, 1}, {{0, 106, 100}, 2}, {{0, 101, 100}, 2}, {{0, 106, 106}, 3}};
    for (const auto& [centre, requests] : requestsAfter) {
        map.SetCenterPoint(centre);
        EXPECT_THAT(sent(CTS_REQUEST_MAPDATA), SizeIs(requests)) << centre.x << ',' << centre.y;
    }
    // The centres are given with kingdom 0, and the request leaves that field out. Tiles pushed
    // for kingdom 3, the player's own, are still found around such a centre.
    EXPECT_FALSE(sent(CTS_REQUEST_MAPDATA).back().point().has_kingdom());

    pushTiles(tile(126, Block_Monster) + tile(127, Block_Monster));
    // With the view at x = 106, a tile 20 columns away belongs to it and one 21 columns away does
    // not.
    EXPECT_THAT(map.GetCenterPointMapData(), ElementsAre(at(126)));

    // Dropping the centre also forgets where tiles were last asked for, so the same centre sends a
    // request again.
    map.RemoveCenterPoint();
    map.SetCenterPoint({0, 106, 106});
    EXPECT_THAT(sent(CTS_REQUEST_MAPDATA), SizeIs(4));
}

TEST_F(WorldMapTest, TheStartUpNoticeWaitsForBothRepliesAndComesOncePerGame) {
    const auto& notices = record<event_initnotice>(gViewEvent());
    for (const std::size_t game : {0u, 1u}) {
        // Refresh starts the wait over for the second game. Tiles that are merely pushed do not
        // count as a reply, and neither does the player's points alone. The first map reply
        // completes the pair, and the second must not repeat the notice.
        map.Refresh();
        pushTiles("");
        receive(STC_REQUEST_PLAYER_POINT_BACK);
        EXPECT_THAT(notices, SizeIs(game));
        receive(STC_REQUEST_MAPDATA_BACK);
        receive(STC_REQUEST_MAPDATA_BACK);
        EXPECT_THAT(notices, SizeIs(game + 1));
    }
}

TEST_F(WorldMapTest, AnEmptyTileIsAChangeOnlyWhereSomethingStood) {
    pushTiles(tile(1, Block_City) + tile(2, Block_Ldle));
    const auto& changes = record<event_worldmap_data>(gViewEvent());
    const auto& stored = record<BlockEvent>(map);

    // Tile 1 loses its city and tile 4 gains a monster, so both are changes. Tile 2 was empty
    // before and tile 3 was unknown, so neither is announced, yet all four are stored.
    pushTiles(tile(1, Block_Ldle) + tile(2, Block_Ldle) + tile(3, Block_Ldle) + tile(4, Block_Monster));
    ASSERT_THAT(changes, SizeIs(1));
    EXPECT_THAT(changes[0].pointList, ElementsAre(at(1), at(4)));
    EXPECT_THAT(stored, SizeIs(4));
}

TEST_F(WorldMapTest, ATileOfAKindThatTheTablesDoNotHoldIsDroppedAsItArrives) {
    const auto& stored = record<BlockEvent>(map);
    pushTiles(tile(1, Block_Monster, "blockID: 104") + tile(2, Block_Resources, "blockID: 100") +
              tile(3, Block_Monster, "blockID: 30500") + tile(4, Block_Resources, "blockID: 30306") +
              tile(5, Block_NPCCity, "blockID: 104") + tile(6, Block_NPCCity, "blockID: 30150"));
    // The three that are kept are tiles 3, 4 and 6; a dropped tile raises no event.
    EXPECT_THAT(stored, SizeIs(3));
    EXPECT_FALSE(map.findPointData(at(1)));
    EXPECT_FALSE(map.findPointData(at(2)));
    EXPECT_TRUE(map.findPointData(at(3)));
    EXPECT_TRUE(map.findPointData(at(4)));
    // A non-player city is known by the layout that its description names, as no table lists them.
    EXPECT_FALSE(map.findPointData(at(5)));
    EXPECT_TRUE(map.findPointData(at(6)));
}

TEST_F(WorldMapTest, AMarchThatLeavesItsListStopsAndSoDoesItsOldRecord) {
    pushTiles(tile(100, Block_City,
                   march("battleList", 1, BattleQueue_Battle) + march("battleList", 2, BattleQueue_Battle) +
                       march("atkList", 3, BattleQueue_Battle, 60, "", Rival)));
    // Holds on to the first record, so that it can be looked at after the next push has replaced
    // it.
    const auto old = map.GetPointData({0, 100, 100});
    EXPECT_THAT(sent(CTS_GET_PLAYER_BYID), SizeIs(2));
    const auto& stops = record<event_march_stop>(gViewEvent());
    const auto& queueEvents = record<QueueEvent>(sharedMgr<TimeQueueMgr>());

    // Army 1 stays where it was, army 2 moves from battleList to atkList on its way home, army 3
    // is gone and army 4 is new. A stop is announced for 2 and 3: changing lists ends the old
    // march even though the army still appears.
    pushTiles(tile(100, Block_City,
                   march("battleList", 1, BattleQueue_Battle) + march("atkList", 2, BattleQueue_BackCity) +
                       march("atkList", 4, BattleQueue_Battle, 60, "", Rival)) +
              tile(101, Block_Monster));
    EXPECT_THAT(stops, ElementsAre(FieldsAre(2, 102), FieldsAre(3, 103)));
    EXPECT_THAT(queueEvents, SizeIs(1));

    pass(10);
    // The replaced record no longer counts down and stays at 60, while the live queue has gone
    // from 60 to 50. Were both running, one march would be timed twice.
    EXPECT_EQ(old->GetOutArmyList()[0].timeInfo->remaining(), 60);
    const auto queue = QueueLogic::GetTimeQueue(QueueType::MarchQue);
    // The player's own armies 1 and 2; the rival's army 4 is on the tile but not in the queue.
    ASSERT_THAT(queue, SizeIs(2));
    EXPECT_EQ(queue[1].armyID, 2);
    EXPECT_EQ(queue[1].timeInfo->remaining(), 50);
}

TEST_F(WorldMapTest, AHaulGrowsUntilTheGatheringEnds) {
    pushTiles(tile(105, Block_Resources, gathering(7)));
    // The entry is a copy, but its gathering and time are reached through pointers, so it goes on
    // showing the live values.
    const ArmyListEntry entry = map.GetArmyList().at(0);
    pass(60);
    // 600 in 600 seconds is one a second: 100 + 60 = 160. The remaining 300 seconds cap the haul
    // at 400, however much longer the clock runs.
    EXPECT_DOUBLE_EQ(entry.gatherData->resource, 160);
    EXPECT_EQ(entry.timeInfo->remaining(), 240);
    pass(1000);
    EXPECT_DOUBLE_EQ(entry.gatherData->resource, 400);
}

TEST_F(WorldMapTest, TheArmyListHasEveryOwnArmyOnceWhereverItIsAndWheneverItLeft) {
    // Names x = 105 but not 107, so army 8's gathering has to be found from its tile alone.
    receiveText(STC_REQUEST_PLAYER_POINT_BACK, "pointList { kingdom: 3 x: 105 y: 100 }");
    receiveText(STC_ADD_ARMY, "armyID: 12 troopData { troop { key: 80000 value: 40 } }");
    pushTiles(tile(100, Block_City,
                   march("battleList", 7, BattleQueue_Battle) +
                       march("battleList", 9, BattleQueue_AllianceBattle, 500, "declareID: 4") +
                       march("declareList", 9, BattleQueue_AllianceBattle, 0,
                             "declareID: 4 declardData { beginBattle: true }")) +
              tile(105, Block_Resources, gathering(3)) + tile(106, Block_BeStationed, army(12)) +
              tile(107, Block_Resources, gathering(8)) + tile(108, Block_BeStationed, army(50, Rival)));
    // Highest army id first. Army 9 is in both battleList and declareList but is listed once, with
    // the 500 seconds of its march and not the 0 of the declaration. The rival's army 50 is left
    // out.
    ASSERT_THAT(listedArmies(), ElementsAre(12, 9, 8, 7, 3));
    EXPECT_EQ(map.GetArmyList()[0].peopleCount, 40);
    EXPECT_EQ(map.GetArmyList()[1].timeInfo->remaining(), 500);

    // A rival now gathers at 105 and nobody at 107, so armies 3 and 8 drop out.
    pushTiles(tile(105, Block_Resources, gathering(51, Rival)) + tile(107, Block_Resources));
    EXPECT_THAT(listedArmies(), ElementsAre(12, 9, 7));
}

TEST_F(WorldMapTest, TheTilesCountTheCountdownsTheyRunAndNoOtherTimer) {
    // Timers that do not belong to tiles, found by subtraction. A tile countdown missing from
    // tileCountdowns() would show up here as a stranger.
    const auto othersTimers = [&] { return runtime().timers.count() - map.tileCountdowns(); };
    const std::size_t others = othersTimers();
    pushTiles(tile(100, Block_City, march("battleList", 1, BattleQueue_Battle, 60)) +
              tile(101, Block_Monster, "timeInfo { remaining: 30 interval: 3600 }") +
              tile(105, Block_Resources, gathering(3)));
    // One for the march, one for the monster and one for the gathering.
    EXPECT_EQ(map.tileCountdowns(), 3);
    EXPECT_EQ(othersTimers(), others);

    // As a screen would that forgot to stop its timer.
    const Subscription leftBehind = runtime().timers.every(1, [] {});
    EXPECT_EQ(othersTimers(), others + 1);
    // The city comes back without its march, which ends that countdown at once; the foreign timer
    // is untouched.
    pushTiles(tile(100, Block_City));
    EXPECT_EQ(map.tileCountdowns(), 2);
    EXPECT_EQ(othersTimers(), others + 1);

    // The monster's 30 seconds are over, while the gathering, with 300, still runs.
    pass(30);
    EXPECT_EQ(map.tileCountdowns(), 1);
}

TEST_F(WorldMapTest, ScoutsAreAnnouncedOnlyWhenTheyWereSent) {
    const auto& scouted = record<event_investigate_success>(gViewEvent());
    map.ReqInvestigate(at(120));
    EXPECT_EQ(idPair(sent(CTS_INVESTIGATE_POINT).at(0).city()), CityID);

    // The refusal comes first and gives a tip but no event; the success that follows gives both,
    // hence two tips and one event.
    receiveText(STC_INVESTIGATE_POINT_BACK, fmt::format("err: {}", int{Err_Target_Protected}));
    receiveText(STC_INVESTIGATE_POINT_BACK, "point { kingdom: 3 x: 120 y: 100 }");
    EXPECT_THAT(scouted, ElementsAre(FieldsAre(at(120))));
    EXPECT_THAT(screen.tips, SizeIs(2));
}

}  // namespace
}  // namespace lantern
