#pragma once

#include "app/config/world/WorldMapFile.h"
#include "protocol/WorldPoint.h"

namespace lantern::sandbox {

class World;

/// The world map's ground as the content's map file lays it out. Its water and rock are closed: nothing is
/// placed, respawned or moved onto them. A damaged file leaves the whole map open.
class Terrain {
public:
    /// Reads "map/world_map" of the content folder.
    explicit Terrain(const Path& content);
    /// The world's, read from its content once.
    static const Terrain& of(World& world);

    /// False off the map, and on water or rock. The kingdom takes no part.
    bool isOpen(WorldPoint point) const;

private:
    WorldMapFile map_;
};

}  // namespace lantern::sandbox
