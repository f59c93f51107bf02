#pragma once

#include <optional>

#include "base/Numbers.h"
#include "protocol/WorldPoint.h"
#include "sandbox/Player.h"
#include "sandbox/world/Tiles.pb.h"

/// The tile records: what stands on a tile where the seeded ground no longer says so. Each change tells the
/// players who watch the tile.
namespace lantern::sandbox::tiles {

std::optional<Tile> recordAt(World& world, WorldPoint point);
/// Owned by its `player_id`. A record with an `until` lapses then, and the ground shows again.
void put(World& world, WorldPoint point, const Tile& record);
void clear(World& world, WorldPoint point);

void placeCity(World& world, int playerID, WorldPoint point);
void moveCity(World& world, int playerID, WorldPoint from, WorldPoint to);

/// A monster left at `progress` of its strength; at 0 it is slain and comes back after its refresh time. A
/// roaming one still leaves when its stay is over.
void weakenMonster(World& world, WorldPoint point, int blockID, double progress);
/// A resource tile with `left` of its amount; at 0 it is gone, and a fresh one of its kind springs up on a
/// free tile elsewhere.
void drawDown(World& world, WorldPoint point, int blockID, Amount left);

}  // namespace lantern::sandbox::tiles
