#pragma once

#include <cmath>

#include "engine/Geometry.h"

namespace lantern {

/// A tile of the world map by its two axes; (-1, -1) is off the map.
struct TilePos {
    int x = -1;
    int y = -1;

    bool operator==(const TilePos&) const = default;
    bool isOnMap() const;
};

/// Where tiles lie on the world map, and which of them the drawing window holds.
///
/// Tiles are diamonds 200 wide and 100 high. Map points have their origin at the bottom left of the map's
/// rectangle, with y up; tile (0, 0) is the diamond's top corner, and a step in x goes half a tile left and
/// down, a step in y half a tile right and down.
namespace mapGeometry {

inline constexpr int tilesAcross = 351;
inline constexpr double tileWidth = 200;
inline constexpr double tileHeight = 100;
inline constexpr double totalWidth = tilesAcross * tileWidth;
inline constexpr double totalHeight = tilesAcross * tileHeight;
/// The piece index of the border ring, to which its code is added.
inline constexpr int wallIndexBase = 100000;

/// The middle of the tile's diamond, for any tile on the map or off it.
Vec2 mapPosFromTilePos(TilePos tile);
/// (-1, -1) for a point off the map.
TilePos tilePosFromLocation(Vec2 mapPoint);
TilePos tilePosFromLocationWithOutFilter(Vec2 mapPoint);

/// 1, 2, 3 and 6 on the four sides of the ring around the map, the sums of two at its corners, 0 elsewhere.
int borderCode(TilePos tile);

/// The drawing window: cells (i, j) with -2 <= i <= maxI and -2 <= j <= maxJ from the corner tile under the
/// screen's top right corner; i goes a tile width left, j half a tile height down.
struct Window {
    int maxI = 0;
    int maxJ = 0;

    static Window forScreen(Size screen);
    static TilePos cell(TilePos corner, int i, int j);
    bool holds(TilePos corner, TilePos tile) const;
};

/// Where the middle of the screen may go: inside the map's diamond, and a little inside its rectangle.
Vec2 keptInside(Vec2 centre);

}  // namespace mapGeometry
}  // namespace lantern
