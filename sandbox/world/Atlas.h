#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "protocol/WorldPoint.h"
#include "protocol/proto/WorldMapPB.pb.h"
#include "sandbox/Player.h"

namespace lantern {
class WorldMapLT;
struct MonsterRow;
}  // namespace lantern

namespace lantern::sandbox {

/// The world map at this moment; make a new one after any change. Resources and monsters are not stored: they
/// follow from the map's seed, in about the numbers that the tables give, and give way to whatever is put
/// there.
class Atlas {
public:
    explicit Atlas(World& world);

    /// The tile that a request names, in this kingdom if it names none. Refuses one that is off the map.
    static WorldPoint tileOf(const tutorial::PointPB& requested);
    static bool isOnMap(WorldPoint point);

    tutorial::BlockDataPB blockAt(WorldPoint point) const;
    bool isFree(WorldPoint point) const;
    /// Other than `point` itself. Absent only if the map is full.
    std::optional<WorldPoint> freeTileNear(WorldPoint point) const;

    /// Tells every player who is here what these tiles now hold.
    void announce(std::initializer_list<WorldPoint> points) const;

private:
    tutorial::BlockDataPB contentOf(WorldPoint point) const;
    tutorial::BlockDataPB scatteredAt(WorldPoint point) const;
    tutorial::BlockDataPB resourceTile(int blockID) const;
    tutorial::BlockDataPB monsterTile(const MonsterRow& monster) const;
    int lotOf(WorldPoint point, std::int64_t round) const;

    World& world_;
    const WorldMapLT& kinds_;
    std::uint32_t seed_;
    std::map<WorldPoint, int> cityOwners_;
    std::map<WorldPoint, int> placedBlockIDs_;
};

}  // namespace lantern::sandbox
