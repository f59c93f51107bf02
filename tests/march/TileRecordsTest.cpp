/*
 * Checks what happens to map tiles that a lord's action has changed, on a sandbox server with no
 * lords connected. Changes and reads go through transact, which commits the world once the work is
 * done, and time moves only through pass, which advances the manual clock and then polls the
 * server. The tests look up a tile by kind, weaken or draw it down, and read it back through the
 * Atlas before and after the wait.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "sandbox/Refusal.h"
#include "sandbox/Sandbox.h"
#include "sandbox/world/Atlas.h"
#include "sandbox/world/Tiles.h"

namespace lantern {
namespace {

using namespace testing;
using enum MapBlockCate;

/// The map's records with nobody connected, on a clock that the test moves.
class TileRecordsTest : public Test {
protected:
    TileRecordsTest() : server(clock, sandbox::Options{.home = home.path(), .lords = 0}) {}
    // Any problem logged during a test fails it here, while the server and the other members still
    // exist.
    ~TileRecordsTest() override { EXPECT_THAT(log.takeProblems(), IsEmpty()); }

    sandbox::World& world() { return server.world(); }

    void transact(const std::function<void()>& work) {
        work();
        world().commit();
    }

    /// The first tile of the map that shows this kind.
    WorldPoint first(int blockID) {
        // With no tile of this kind on the map, value() throws, so the test ends here instead of
        // going on with an arbitrary point.
        std::optional<WorldPoint> found;
        transact([&] {
            const auto map = sandbox::Atlas(world()).blocksIn({{1, 0, 0}, {1, 350, 350}});
            for (const tutorial::BlockDataPB& block : map.blockdata())
                if (!found && block.blockid() == blockID) found = worldPoint(block.point());
        });
        return found.value();
    }

    tutorial::BlockDataPB at(WorldPoint point) {
        tutorial::BlockDataPB block;
        transact([&] { block = sandbox::Atlas(world()).contentOf(point); });
        return block;
    }

    void pass(std::int64_t seconds) {
        clock.advance(static_cast<double>(seconds));
        server.poll();
    }

    // The order of declaration matters: the server is built from clock and home, so both must come
    // before it and outlive it.
    LogCapture log;
    ManualClock clock;
    TemporaryFolder home;
    sandbox::Sandbox server;
};

TEST_F(TileRecordsTest, ASlainMonsterComesBackAfterItsRefreshTimeAndAWoundedRoamerLeavesOnTime) {
    const WorldPoint lair = first(30500);
    transact([&] { sandbox::tiles::weakenMonster(world(), lair, 30500, 0); });
    EXPECT_EQ(at(lair).cate(), static_cast<int>(Block_Ldle));
    // Pins the refresh time to the second: the tile is still idle after 599 s, and at 599 + 1 =
    // 600 s the monster is back with full progress.
    pass(599);
    EXPECT_EQ(at(lair).cate(), static_cast<int>(Block_Ldle));
    pass(1);
    EXPECT_EQ(at(lair).blockid(), 30500);
    EXPECT_EQ(at(lair).progress(), 1);

    const WorldPoint roamer = first(30900);
    const std::int64_t stayLeft = at(roamer).timeinfo().remaining();
    transact([&] { sandbox::tiles::weakenMonster(world(), roamer, 30900, 0.5); });
    EXPECT_EQ(at(roamer).progress(), 0.5);
    // A wound must not prolong the stay, so the remaining time is the same as before the blow.
    EXPECT_EQ(at(roamer).timeinfo().remaining(), stayLeft);
    pass(stayLeft);
    // Neither tile leaves a record behind, neither the refilled lair nor the tile of the departed
    // roamer.
    EXPECT_EQ(world().ledger<sandbox::Tile>().count(), 0);
    EXPECT_NE(at(roamer).progress(), 0.5);
}

TEST_F(TileRecordsTest, AFieldGatheredAwaySpringsUpOnAFreeTileElsewhere) {
    const WorldPoint field = first(30306);
    transact([&] { sandbox::tiles::drawDown(world(), field, 30306, 1200); });
    EXPECT_EQ(at(field).lastresource().value(), 1200);

    transact([&] { sandbox::tiles::drawDown(world(), field, 30306, 0); });
    EXPECT_EQ(at(field).cate(), static_cast<int>(Block_Ldle));
    std::vector<sandbox::Ledger<sandbox::Tile>::Entry> records;
    transact([&] {
        records = world().ledger<sandbox::Tile>().between(0, std::numeric_limits<std::int64_t>::max());
    });
    // One record is for the emptied field, the other for its replacement; only the replacement has
    // something left, which is how it is told apart below.
    ASSERT_THAT(records, SizeIs(2));
    const auto fresh =
        std::ranges::find_if(records, [](const auto& entry) { return entry.record.left() > 0; });
    ASSERT_NE(fresh, records.end());
    EXPECT_EQ(fresh->record.block_id(), 30306);
    // The replacement starts with 50000, not with the 1200 that the old field had before it was
    // emptied.
    EXPECT_EQ(fresh->record.left(), 50000);
    EXPECT_NE(sandbox::pointOf(fresh->place), field);
}

}  // namespace
}  // namespace lantern
