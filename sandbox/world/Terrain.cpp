/*
 * Answers whether a map tile is open ground, using the block mask loaded in the constructor.
 */
#include "sandbox/world/Terrain.h"

namespace lantern::sandbox {

Terrain::Terrain(const Path& content) : map_(WorldMapFile::load(content / "map/world_map")) {}

bool Terrain::isOpen(WorldPoint point) const {
    // The bounds test comes first, so the mask is not asked about a point outside the map.
    const bool onMap = point.x >= 0 && point.x < map_.width() && point.y >= 0 && point.y < map_.height();
    return onMap && !map_.blocks(point.x, point.y);
}

}  // namespace lantern::sandbox
