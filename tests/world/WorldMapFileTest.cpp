/*
 * Checks the packaged world map through WorldMapFile: its tile size, ground and decoration layers,
 * pictures and mask. It then damages copies of the same bytes to show that parsing never yields a
 * half-read map, but falls back to plain ground.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/config/world/WorldMapFile.h"
#include "base/Log.h"

namespace lantern {
namespace {

const WorldMapFile& shipped() {
    // Loaded on first use and kept for the rest of the run, so the returned reference stays valid.
    static const WorldMapFile map = WorldMapFile::load(packagedContent() / "map/world_map");
    return map;
}

TEST(WorldMapFile, ShipsTwoLayersOfPiecesWithWaterAndRockAsItsMask) {
    const WorldMapFile& map = shipped();
    // Stops here on damage, since a damaged map answers with plain ground and the checks below
    // would fail for a misleading reason.
    ASSERT_FALSE(map.damaged());
    EXPECT_EQ(map.tileWidth(), 200);
    EXPECT_EQ(map.tileHeight(), 100);
    EXPECT_EQ(map.picture(WorldMapFile::plainGround), "world_map_ground.png");

    std::set<int> pieces;
    int blocked = 0;
    for (int x = 0; x < WorldMapFile::side; ++x) {
        for (int y = 0; y < WorldMapFile::side; ++y) {
            EXPECT_GE(map.ground(x, y), 1);
            pieces.insert(map.ground(x, y));
            // Zero means that a tile has no decoration, so it is not a piece and needs no picture.
            // Ground has no such gap and is at least 1 on the whole map.
            if (map.decoration(x, y) != 0) pieces.insert(map.decoration(x, y));
            blocked += map.blocks(x, y);
        }
    }
    EXPECT_GE(pieces.size(), 40);
    for (const int piece : pieces)
        EXPECT_FALSE(map.picture(piece).empty()) << piece;
    // Some of the map, but far from all of it, is closed.
    EXPECT_GT(blocked, 2000);
    EXPECT_LT(blocked, WorldMapFile::side * WorldMapFile::side / 4);
    // The throne stands on open ground.
    EXPECT_FALSE(map.blocks(175, 175));
    // Off the map the ground is 0 and nothing blocks, so a caller that must keep out of there
    // needs a bounds check of its own.
    EXPECT_EQ(map.ground(-1, 0), 0);
    EXPECT_FALSE(map.blocks(351, 0));
}

TEST(WorldMapFile, TurnsAnyDamageIntoPlainGround) {
    LogCapture log;
    const std::string whole = readFile(packagedContent() / "map/world_map").value();
    std::string wrongMagic = whole;
    wrongMagic[0] = 'X';
    std::string misnumbered = whole;
    misnumbered[16] = 9;
    // Empty, cut short early, one byte short, a wrong first byte, a changed byte 16, and 64 bytes
    // of 0xff. All six must be recognised, and none may leave part of its tiles behind.
    for (const std::string& bytes : {std::string(), whole.substr(0, 40), whole.substr(0, whole.size() - 1),
                                     wrongMagic, misnumbered, std::string(64, '\xff')}) {
        const WorldMapFile map = WorldMapFile::parse(bytes);
        EXPECT_TRUE(map.damaged()) << bytes.size();
        EXPECT_EQ(map.ground(10, 10), WorldMapFile::plainGround);
        EXPECT_EQ(map.decoration(10, 10), 0);
        EXPECT_FALSE(map.blocks(10, 10));
        EXPECT_EQ(map.picture(WorldMapFile::plainGround), "world_map_ground.png");
        // A damaged map still has the plain ground's picture but knows no other piece.
        EXPECT_EQ(map.picture(2), "");
    }
    // One line for each of the six inputs, however many tiles are read from the result.
    EXPECT_EQ(log.count("the world map file is damaged"), 6);
}

}  // namespace
}  // namespace lantern
