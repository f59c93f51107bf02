/*
 * Looks up known ids in the shipped world tables: levels, resources, rewards and troops by block
 * id, and the protected ground and the throne by position.
 */
#include "app/config/world/WorldMapLT.h"
#include "app/constant/objectCateID.h"
#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

TEST_F(ShippedTables, KeepTilesAndMonstersInTablesOfTheirOwn) {
    const auto& map = tables.get<WorldMapLT>();
    EXPECT_EQ(map.GetMLV(30500), 1);
    EXPECT_EQ(map.GetLV(30305), 6);
    EXPECT_EQ(map.GetTotalResource(30331), (Amounts{{objectCateID::GOLD, 200}}));
    // A known tile without rewards gives an empty list, not a missing value.
    EXPECT_EQ(map.GetReward(30300), Yields{});
    EXPECT_EQ(map.GetReward(30310).value().size(), 14);
    // The three shares add up to 400, with the odd one in the last.
    EXPECT_EQ(map.GetTroop(30501), (Amounts{{80000, 133}, {80001, 133}, {80002, 134}}));
    // Has to come before the lookups below, which ask the wrong table on purpose and log a line
    // each.
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(map.GetLV(30500), std::nullopt);
    EXPECT_EQ(map.GetMLV(30300), std::nullopt);
    EXPECT_THAT(log.lines(), testing::ElementsAre("地块blocakid=30500不存在!", "地块blocakid=30300不存在!"));
}

TEST_F(ShippedTables, ProtectTheGroundAroundTheThrone) {
    const auto& map = tables.get<WorldMapLT>();
    EXPECT_FALSE(map.isPosCanBuild(167, 182));
    EXPECT_FALSE(map.isPosCanBuild(170, 168));
    EXPECT_TRUE(map.isPosCanBuild(167, 100));
    EXPECT_EQ(map.throneAt(175, 175)->BlockID, 30150);
    // The throne is found at its exact tile, not at the one beside it.
    EXPECT_EQ(map.throneAt(175, 176), nullptr);
}

}  // namespace
}  // namespace lantern
