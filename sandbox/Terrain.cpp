/*
 * Reads the world map once, when it is first asked for, keeps it as a service of the world and
 * answers from it which tiles are open.
 */
#include "sandbox/Terrain.h"

#include <optional>

#include "sandbox/World.h"

namespace lantern::sandbox {
namespace {

/// The map file is large, and every atlas asks.
struct ReadTerrain {
    std::optional<Terrain> terrain;
};

}  // namespace

Terrain::Terrain(const Path& content) : map_(WorldMapFile::load(content / "map/world_map")) {}

const Terrain& Terrain::of(World& world) {
    ReadTerrain& read = world.service<ReadTerrain>();
    if (!read.terrain) read.terrain.emplace(world.files().content());
    return *read.terrain;
}

bool Terrain::isOpen(WorldPoint point) const {
    // Tested first, so that `blocks` is asked only about tiles inside the map.
    const bool onMap = point.x >= 0 && point.x < map_.width() && point.y >= 0 && point.y < map_.height();
    return onMap && !map_.blocks(point.x, point.y);
}

}  // namespace lantern::sandbox
