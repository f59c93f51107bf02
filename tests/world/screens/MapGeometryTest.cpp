/*
 * Checks, on fixed numbers and without a scene, the arithmetic that turns tiles into points of the
 * world map and the mini map and back. The world map is a diamond of 351 by 351 tiles, numbered
 * from 0 to 350 along both axes. The conversions come first, then the ring round the map, the
 * window of cells to draw, the limit on the view's middle and the mini map's own scale.
 */
#include <gmock/gmock.h>

#include "app/views/world/MapGeometry.h"
#include "app/views/world/MiniMapScrollLayer.h"

namespace lantern {
namespace {

using namespace mapGeometry;

// The expected points follow x = 35100 + 100 * (tile.y - tile.x) and y = 35100 - 50 * (tile.x +
// tile.y): tile (350, 0) gives 35100 - 35000 = 100 and 35100 - 17500 = 17600.
TEST(MapGeometry, PutsTheCornersOfTheDiamondWhereTheyBelongAndBack) {
    const std::vector<std::pair<TilePos, Vec2>> corners{
        {{0, 0}, {35100, 35100}},   {{350, 0}, {100, 17600}},     {{0, 350}, {70100, 17600}},
        {{350, 350}, {35100, 100}}, {{175, 175}, {35100, 17600}},
    };
    for (const auto& [tile, point] : corners) {
        EXPECT_EQ(mapPosFromTilePos(tile), point) << tile.x << "," << tile.y;
        EXPECT_EQ(tilePosFromLocation(point), tile);
    }
    // The left corner of the diamond lies half a tile beyond the last one.
    EXPECT_EQ(tilePosFromLocationWithOutFilter({0, 17550}), (TilePos{351, 0}));
    EXPECT_EQ(tilePosFromLocation({0, 17550}), TilePos{});
    // Above the top corner: the point works out to tile (-2, -2), so the filtered conversion
    // answers with a default TilePos.
    EXPECT_EQ(tilePosFromLocation({35100, 35300}), TilePos{});
}

TEST(MapGeometry, RingsTheMapWithItsBorder) {
    EXPECT_EQ(borderCode({-1, -1}), 4);
    EXPECT_EQ(borderCode({-1, 100}), 3);
    EXPECT_EQ(borderCode({351, 100}), 6);
    EXPECT_EQ(borderCode({100, -1}), 1);
    EXPECT_EQ(borderCode({100, 351}), 2);
    EXPECT_EQ(borderCode({351, 351}), 8);
    // The ring is one tile wide: two tiles out has no code, just like a tile inside the map.
    EXPECT_EQ(borderCode({-2, 100}), 0);
    EXPECT_EQ(borderCode({100, 100}), 0);
}

TEST(MapGeometry, KnowsTheCellsOfItsDrawingWindow) {
    const Window window = Window::forScreen({640, 960});
    EXPECT_EQ(window.maxI, 5);
    EXPECT_EQ(window.maxJ, 21);
    const TilePos corner{100, 100};
    for (int i = -2; i <= window.maxI; ++i)
        for (int j = -2; j <= window.maxJ; ++j)
            EXPECT_TRUE(window.holds(corner, Window::cell(corner, i, j))) << i << "," << j;
    EXPECT_FALSE(window.holds(corner, Window::cell(corner, window.maxI + 1, 0)));
    EXPECT_FALSE(window.holds(corner, Window::cell(corner, 0, -3)));
}

TEST(MapGeometry, KeepsTheMiddleOfTheScreenInsideTheDiamond) {
    // At the left edge the diamond has shrunk to its corner, so both a low and a high y come back
    // as half the height.
    EXPECT_EQ(keptInside({0, 100}).y, totalHeight / 2);
    EXPECT_EQ(keptInside({0, 30000}).y, totalHeight / 2);
    EXPECT_EQ(keptInside({totalWidth / 2, 5000}), Vec2(totalWidth / 2, 5000));
    EXPECT_EQ(keptInside({totalWidth / 2, 100}).y, 300);
    EXPECT_EQ(keptInside({totalWidth / 2, totalHeight}).y, totalHeight - 200);
}

TEST(MapGeometry, PutsTheDiamondOfTheMiniMapAcrossItsPicture) {
    const auto near = [](Vec2 a, Vec2 b) { return (a - b).length() < 0.01; };
    // A tile is 512 / 351 = 1.4587 across and half that down, so 350 of them take 512 to 1.46. The
    // tolerance takes up the rounding of the expected values.
    EXPECT_TRUE(near(MiniMapScrollLayer::pointOfTile({1, 0, 0}), {512, 512}));
    EXPECT_TRUE(near(MiniMapScrollLayer::pointOfTile({1, 350, 350}), {512, 1.46}));
    EXPECT_TRUE(near(MiniMapScrollLayer::pointOfTile({1, 350, 0}), {1.46, 256.73}));
    EXPECT_TRUE(near(MiniMapScrollLayer::pointOfTile({1, 0, 350}), {1022.54, 256.73}));
}

}  // namespace
}  // namespace lantern
