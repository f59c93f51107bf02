/*
 * Converts between tiles and map points, and works out the cells of the drawing window, the border
 * ring and the room for the screen's middle. Two pairs undo each other, the tile and point
 * conversions and the window's cell and holds, so a change to one needs its match in the other. No
 * state is kept.
 */
#include "app/views/world/MapGeometry.h"

#include <algorithm>

namespace lantern {
namespace mapGeometry {
namespace {

constexpr double lowestCentre = 300;
constexpr double highestCentreBelowTop = 200;

int rounded(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

/// Floor division, as the window's half rows count.
int halfOf(int value) {
    // Integer division would turn -1 into 0; the floor gives -1, which the cells with negative i
    // or j need.
    return static_cast<int>(std::floor(value / 2.0));
}

}  // namespace

Vec2 mapPosFromTilePos(TilePos tile) {
    const double x = (tilesAcross / 2.0 - (tile.x - tile.y) / 2.0) * tileWidth;
    const double y = (tilesAcross - (tile.x + tile.y) / 2.0) * tileHeight;
    return {x, y};
}

TilePos tilePosFromLocationWithOutFilter(Vec2 mapPoint) {
    // Solves mapPosFromTilePos for the tile: a is (x + y) / 2 and b is (y - x) / 2. The point
    // (34500, 34400) gives 7 and -3, so tile (10, 4).
    const double a = tilesAcross - mapPoint.y / tileHeight;
    const double b = mapPoint.x / tileWidth - tilesAcross / 2.0;
    return {rounded(a - b), rounded(a + b)};
}

TilePos tilePosFromLocation(Vec2 mapPoint) {
    const TilePos tile = tilePosFromLocationWithOutFilter(mapPoint);
    return tile.isOnMap() ? tile : TilePos{};
}

int borderCode(TilePos tile) {
    // Both ends reach onto the ring, so a corner meets two conditions: (-1, -1) gets 3 + 1 = 4.
    const auto within = [](int value) { return value >= -1 && value <= tilesAcross; };
    int code = 0;
    if (tile.x == -1 && within(tile.y)) code += 3;
    if (tile.x == tilesAcross && within(tile.y)) code += 6;
    if (tile.y == -1 && within(tile.x)) code += 1;
    if (tile.y == tilesAcross && within(tile.x)) code += 2;
    return code;
}

Window Window::forScreen(Size screen) {
    return {static_cast<int>(std::ceil(screen.width / tileWidth)) + 1,
            static_cast<int>(std::ceil(screen.height / tileHeight * 2)) + 1};
}

TilePos Window::cell(TilePos corner, int i, int j) {
    const int alternate = j - 2 * halfOf(j);
    return {corner.x + i + halfOf(j) + alternate, corner.y - i + halfOf(j) + 1};
}

bool Window::holds(TilePos corner, TilePos tile) const {
    const int dx = tile.x - corner.x;
    const int dy = tile.y - corner.y;
    // For i = 1 and j = 3, cell gives dx = 3 and dy = 1, from which 3 and 1 come back here.
    const int j = dx + dy - 1;
    const int i = halfOf(dx - dy + 1);
    return i >= -2 && i <= maxI && j >= -2 && j <= maxJ;
}

Vec2 keptInside(Vec2 centre) {
    const double halfWidth = totalWidth / 2;
    const double halfHeight = totalHeight / 2;
    // The diamond narrows towards its sides: at x = 15100, which is 20000 from the middle, y must
    // stay between 10000 and 25100.
    const double need = std::abs(halfWidth - centre.x) * halfHeight / halfWidth;
    if (centre.y < need)
        centre.y = need;
    else if (centre.y > totalHeight - need)
        centre.y = totalHeight - need;
    centre.x = std::clamp(centre.x, 0.0, totalWidth);
    centre.y = std::clamp(centre.y, lowestCentre, totalHeight - highestCentreBelowTop);
    return centre;
}

}  // namespace mapGeometry

bool TilePos::isOnMap() const {
    constexpr int last = mapGeometry::tilesAcross - 1;
    return x >= 0 && x <= last && y >= 0 && y <= last;
}

}  // namespace lantern
