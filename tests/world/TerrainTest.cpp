/*
 * Checks that the sandbox's terrain follows the water and rock mask of the packaged map file, and
 * that it falls back to an open map when the file is missing.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "sandbox/Terrain.h"

namespace lantern::sandbox {
namespace {

TEST(Terrain, ClosesWhatTheMapFileMarksAsWaterOrRock) {
    const Terrain terrain(packagedContent());
    const WorldMapFile map = WorldMapFile::load(packagedContent() / "map/world_map");
    int closed = 0;
    for (int x = 0; x < WorldMapFile::side; ++x) {
        for (int y = 0; y < WorldMapFile::side; ++y) {
            EXPECT_EQ(terrain.isOpen({1, x, y}), !map.blocks(x, y));
            // Counted in kingdom 0 while the comparison above uses kingdom 1, so the mask is seen
            // to apply in both.
            closed += !terrain.isOpen({0, x, y});
        }
    }
    EXPECT_GT(closed, 0);
    EXPECT_TRUE(terrain.isOpen({1, 175, 175}));
    // Points off the map count as closed, although the map file itself reports no block there.
    for (const WorldPoint off : {WorldPoint{1, -1, 0}, WorldPoint{1, 0, 351}, WorldPoint{1, 351, 351}})
        EXPECT_FALSE(terrain.isOpen(off));
}

TEST(Terrain, LeavesTheMapOpenWithoutItsFile) {
    LogCapture log;
    const TemporaryFolder empty;
    const Terrain terrain(empty.path());
    for (int x = 0; x < WorldMapFile::side; x += 7)
        for (int y = 0; y < WorldMapFile::side; y += 7)
            ASSERT_TRUE(terrain.isOpen({1, x, y}));
    // The missing file is logged once, not again for the tiles that are asked about.
    EXPECT_EQ(log.count("there is no world map file"), 1);
}

}  // namespace
}  // namespace lantern::sandbox
