/*
 * Runs the client's map, favourites and enemy list against the sandbox server instead of scripted
 * replies. Requests go out through the managers or WorldMapCmd, settle() lets the answers come in,
 * and the tests then read the managers, the recorded view events and the tips and notices on the
 * screen. Where a test needs goods or enemies, it writes them straight into the server's player
 * state. Calling enterGame() a second time stands for a restart and shows what the server has
 * kept.
 */
#include "app/command/world/WorldMapCmd.h"
#include "app/config/world/WorldMapLT.h"
#include "app/constant/ErrDefine.h"
#include "app/models/PopInfo.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/world/CollectSiteMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "sandbox/Terrain.h"
#include "sandbox/item/Goods.h"
#include "sandbox/world/Atlas.h"
#include "sandbox/world/MapState.pb.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace testing;
using enum MapBlockCate;

class SandboxWorldTest : public SandboxTest {
protected:
    // The game is entered before a test body runs, so a home city and its ids are there to be
    // read.
    SandboxWorldTest() { enterGame(); }

    static WorldMapMgr& map() { return sharedMgr<WorldMapMgr>(); }
    static CollectSiteMgr& sites() { return sharedMgr<CollectSiteMgr>(); }
    static WorldPoint homePoint() { return WorldMapMgr::GetCurrentCityPoint().value(); }
    static IdPair cityID() { return sharedMgr<CityMgr>().GetCurrentCityID(); }
    static MapBlockCate cateAt(WorldPoint point) { return map().GetPointData(point)->GetBlockCate(); }

    /// The block ids around a centre, in the order of their tiles.
    std::vector<int> lookAt(WorldPoint centre) {
        // Moving the centre asks for the tiles around it, and they must have arrived before they
        // are read, since the pointers below are used without a null check.
        map().SetCenterPoint(centre);
        settle();
        std::vector<int> ids;
        for (const WorldPoint point : map().GetCenterPointMapData())
            ids.push_back(map().GetPointData(point)->GetBlockID());
        return ids;
    }
};

TEST_F(SandboxWorldTest, ACityHasFieldsAndMonstersAroundItThatOutlastARestart) {
    EXPECT_EQ(map().GetPointData(homePoint())->playerID(), player().id());
    const std::vector<int> around = lookAt(homePoint());
    EXPECT_THAT(around, Contains(AllOf(Ge(30300), Le(30333))).Times(Gt(20)));
    EXPECT_THAT(around, Contains(30500));
    EXPECT_THAT(around, Contains(31000).Times(Gt(500)));

    // The lists are compared as a whole, so the same things must stand on the same tiles in the
    // same order after the restart.
    enterGame();
    EXPECT_EQ(lookAt(homePoint()), around);
}

TEST_F(SandboxWorldTest, TheThroneStandsOnProtectedGroundAndTheMapHasAnEdge) {
    // The tiles have to be loaded first, because cateAt dereferences what it finds.
    lookAt({0, 175, 175});
    EXPECT_EQ(cateAt({0, 175, 175}), Block_Throne);
    EXPECT_EQ(cateAt({0, 170, 179}), Block_ThroneBarracks);
    // The last protected tile on this side: (167, 182) is protected ground, while its neighbour
    // (167, 183) can be built on.
    EXPECT_EQ(cateAt({0, 167, 182}), Block_ProtectBlock);
    EXPECT_TRUE(lookup<WorldMapLT>().isPosCanBuild(167, 183));

    // Coordinates run from 0 to 350, so x = 350 is a tile and x = 351 yields nothing, even with
    // the view at the very corner.
    lookAt({0, 350, 0});
    EXPECT_TRUE(map().GetPointData({0, 350, 0}));
    EXPECT_FALSE(map().GetPointData({0, 351, 0}));
}

TEST_F(SandboxWorldTest, AMoveTakesATeleportAndAFreeTile) {
    using namespace SpecialItem;
    // One teleport of each kind, so a second move with the same kind must fail for want of goods.
    server->withPlayers([](sandbox::Player& owner) {
        sandbox::goods::set(owner, SENIOR_PORTIAL, 1);
        sandbox::goods::set(owner, RANDOM_PORTIAL, 1);
    });
    const WorldPoint first = homePoint();
    const WorldPoint second = sandbox::Atlas(server->world()).freeTileNear(first).value();
    const auto& moves = record<ViewEventEnum::event_move_city>(gViewEvent());

    // Four requests and one success. The first target is near the throne, the second is off the
    // map, the third is free and uses up the only senior teleport, and the fourth, the old home,
    // is refused because none is left. That makes three tips and one move event.
    for (const WorldPoint target : {WorldPoint{1, 168, 168}, WorldPoint{1, -1, 5}, second, first})
        map().ReqMoveCity(cityID(), target);
    // Set by hand, so that finding it false afterwards proves that the replies cleared it.
    screen.waiting = true;
    settle();
    EXPECT_THAT(screen.tips, SizeIs(3));
    EXPECT_FALSE(screen.waiting);
    // The event carries the city, then its new point, then the one it left.
    EXPECT_THAT(moves, ElementsAre(FieldsAre(cityID(), second, first)));
    EXPECT_EQ(cateAt(second), Block_City);
    EXPECT_NE(cateAt(first), Block_City);

    // The random move draws on its own kind of teleport, which is why it still works after the
    // senior one is gone. The server picks the target, so the test checks that it differs and
    // survives a restart.
    map().ReqRandomMoveCity(cityID());
    settle();
    const WorldPoint third = homePoint();
    EXPECT_NE(third, second);
    EXPECT_EQ(screen.notices.back().itemID, RANDOM_PORTIAL);
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetGoodsCount(RANDOM_PORTIAL), 0);
    enterGame();
    EXPECT_EQ(homePoint(), third);
}

TEST_F(SandboxWorldTest, NothingStandsOnWaterOrRockAndNoCityMovesThere) {
    // Read from the server's own world, so the client's tiles are compared with the terrain that
    // the server goes by.
    const sandbox::Terrain& terrain = sandbox::Terrain::of(server->world());
    EXPECT_TRUE(terrain.isOpen(homePoint()));
    std::vector<WorldPoint> closed;
    for (const WorldPoint centre : {homePoint(), WorldPoint{1, 60, 290}, WorldPoint{1, 300, 40}}) {
        lookAt(centre);
        for (const WorldPoint point : map().GetCenterPointMapData()) {
            if (terrain.isOpen(point)) continue;
            closed.push_back(point);
            EXPECT_EQ(cateAt(point), Block_Ldle) << point.x << "," << point.y;
        }
    }
    // Without enough closed tiles the loop above would prove nothing, and closed.front() below
    // needs at least one.
    ASSERT_THAT(closed, SizeIs(Gt(20)));

    // With a teleport in hand, a refusal can come from the terrain and not from missing goods. The
    // teleport must still be there afterwards.
    server->withPlayers(
        [](sandbox::Player& owner) { sandbox::goods::set(owner, SpecialItem::SENIOR_PORTIAL, 1); });
    const WorldPoint home = homePoint();
    map().ReqMoveCity(cityID(), closed.front());
    settle();
    EXPECT_THAT(screen.tips, SizeIs(1));
    EXPECT_EQ(homePoint(), home);
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetGoodsCount(SpecialItem::SENIOR_PORTIAL), 1);
}

TEST_F(SandboxWorldTest, TheTutorialGetsOneSmallFieldBesideTheCity) {
    WorldMapCmd::sendCreateNewResource(cityID());
    settle();
    const WorldPoint field = map().getCreateResourcePoint().value();
    EXPECT_LE(tilesBetween(field, homePoint()), 2);
    EXPECT_THAT(map().GetPointData(field)->GetLastResource(), FieldsAre(357, 500));

    // Asking again gives no second field; the point stays the one made the first time.
    WorldMapCmd::sendCreateNewResource(cityID());
    settle();
    EXPECT_EQ(map().getCreateResourcePoint(), field);
}

TEST_F(SandboxWorldTest, FavouritesAreKeptAndARefusalLeavesThemAlone) {
    const auto& removals = record<ViewEventEnum::event_refresh_collect_list>(gViewEvent());
    // Two saves succeed. The second save of (5, 6) is a duplicate, x = 900 lies off the map, and
    // (9, 9) was never saved and so cannot be removed: three refusals, three tips. The failed
    // removal must not raise a refresh event.
    sites().sendCollectSite({1, 5, 6}, "Ore");
    sites().sendCollectSite({1, 7, 8});
    sites().sendCollectSite({1, 5, 6}, "Again");
    sites().sendCollectSite({1, 900, 6});
    sites().removeCollectSite({1, 9, 9});
    settle();
    EXPECT_THAT(sites().getCollectList(), SizeIs(2));
    ASSERT_THAT(screen.tips, SizeIs(3));
    EXPECT_EQ(screen.tips[0].title, "Favourites");
    EXPECT_THAT(removals, IsEmpty());
    // Only the saves that the server took are announced, each under its own remark.
    ASSERT_THAT(screen.notices, SizeIs(2));
    EXPECT_EQ(screen.notices[0].type, InfoType::Favorites);
    EXPECT_EQ(screen.notices[0].name, "Ore");
    EXPECT_EQ(screen.notices[1].name, "");

    sites().removeCollectSite({1, 7, 8});
    settle();
    EXPECT_THAT(removals, SizeIs(1));

    // After the restart the list is fetched anew from the server. The remark is still "Ore", so
    // the refused duplicate did not overwrite it.
    enterGame();
    sites().getCollectSiteList();
    settle();
    EXPECT_THAT(sites().getCollectList(), ElementsAre(FieldsAre(WorldPoint{1, 5, 6}, "Ore")));
}

TEST_F(SandboxWorldTest, AnEnemyCanBeStruckOffTheList) {
    server->withPlayers([](sandbox::Player& owner) {
        for (const int enemy : {9, 4, 6})
            owner.state<sandbox::SitesState>().add_enemies(enemy);
    });
    const auto& removals = record<ViewEventEnum::event_refresh_enemy_list>(gViewEvent());
    sites().getEnemySiteList();
    // The second removal of the same enemy finds nothing and ends in a tip, so two requests give
    // one event. The others keep the order in which they were added.
    sites().removeEnemySite(4);
    sites().removeEnemySite(4);
    settle();
    EXPECT_THAT(sites().getEnemyList(), ElementsAre(9, 6));
    EXPECT_THAT(removals, SizeIs(1));
    EXPECT_THAT(screen.tips, SizeIs(1));
}

}  // namespace
}  // namespace lantern
