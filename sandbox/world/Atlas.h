#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "protocol/WorldPoint.h"
#include "protocol/proto/WorldMapPB.pb.h"
#include "sandbox/Player.h"
#include "sandbox/march/Army.pb.h"
#include "sandbox/world/Tiles.pb.h"

namespace lantern {
class WorldMapLT;
struct MonsterRow;
}  // namespace lantern

namespace lantern::sandbox {

class Terrain;

/// The world map at this moment; make a new one after any change. The ground is scattered from the map's
/// seed, in about the numbers that the tables give; wherever something changed it, a tile record (`Tile`, in
/// a ledger under its place) says what stands there instead: cities, camps, gatherings, wounded or slain
/// monsters, resources gathered away or sprung up.
class Atlas {
public:
    explicit Atlas(World& world);
    ~Atlas();

    /// The tile that a request names, in this kingdom if it names none. Refuses one that is off the map.
    static WorldPoint tileOf(const tutorial::PointPB& requested);
    static bool isOnMap(WorldPoint point);
    /// Ground that a city, camp, resource or monster may stand on: on the map, and neither water nor rock.
    bool isLand(WorldPoint point) const;

    /// With the marches that leave and reach it and the rallies declared from and against it.
    tutorial::BlockDataPB blockAt(WorldPoint point) const;
    /// Every tile of the area that is on the map, empty ones too, column by column.
    tutorial::MapDataPB blocksIn(MapArea area) const;
    bool isFree(WorldPoint point) const;
    /// Other than `point` itself. Absent only if the map is full.
    std::optional<WorldPoint> freeTileNear(WorldPoint point) const;
    /// A free tile anywhere, drawn with the world's chance.
    std::optional<WorldPoint> randomFreeTile() const;
    /// What stands there, without marches.
    tutorial::BlockDataPB contentOf(WorldPoint point) const;

    /// The players who hold, gather on or march to or from these tiles, in ascending id.
    static std::vector<int> holdersIn(const tutorial::MapDataPB& tiles);

    /// Tells the players who watch these tiles what they now hold, after the records of their holders.
    void announce(std::initializer_list<WorldPoint> points) const;
    void announce(const std::vector<WorldPoint>& points) const;
    /// Tells a player who has the map open what their city's tile holds, wherever they look.
    void showHome(const Player& owner) const;

private:
    tutorial::BlockDataPB contentOf(WorldPoint point, const std::optional<Tile>& record) const;
    tutorial::BlockDataPB recordedAt(const Tile& record) const;
    tutorial::BlockDataPB scatteredAt(WorldPoint point) const;
    tutorial::BlockDataPB resourceTile(int blockID) const;
    tutorial::BlockDataPB monsterTile(const MonsterRow& monster) const;
    int lotOf(WorldPoint point, std::int64_t round) const;
    void addMarches(tutorial::BlockDataPB& block) const;
    void loadMarches() const;

    World& world_;
    const WorldMapLT& kinds_;
    const Terrain& terrain_;
    std::uint32_t seed_;
    std::map<WorldPoint, int> placedBlockIDs_;
    /// The marches and rallies that leave and reach each tile, read once when a tile first needs them.
    struct Marches {
        std::vector<tutorial::MarchRecordPB> leaving;
        std::vector<tutorial::MarchRecordPB> arriving;
        std::vector<tutorial::MarchRecordPB> declared;
        std::vector<tutorial::MarchRecordPB> declaredAgainst;
    };
    mutable std::optional<std::map<WorldPoint, Marches>> marches_;
};

}  // namespace lantern::sandbox
