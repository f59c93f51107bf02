#include "sandbox/world/Atlas.h"

#include <limits>
#include <random>

#include "app/config/world/WorldMapLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/WorldMap.h"
#include "sandbox/city/City.h"
#include "sandbox/world/MapState.pb.h"

namespace lantern::sandbox {
namespace {

using namespace WholeDefine;
using enum MapBlockCate;

constexpr int TileCount = (MapMaxX - MapMinX + 1) * (MapMaxY - MapMinY + 1);
constexpr int ThroneID = 30150;
constexpr int ClearingID = 31000;

tutorial::BlockDataPB tile(MapBlockCate cate, int blockID) {
    tutorial::BlockDataPB block;
    block.set_cate(static_cast<int>(cate));
    block.set_blockid(blockID);
    return block;
}

tutorial::BlockDataPB cityTile(const Player& owner) {
    tutorial::BlockDataPB block = tile(Block_City, city::id(owner).ObjectID);
    block.set_playerid(owner.id());
    *block.mutable_cityid() = toMessage(city::id(owner));
    return block;
}

std::uint32_t seedOf(World& world) {
    auto& map = world.shared<MapState>();
    if (!map.has_seed())
        map.set_seed(static_cast<std::uint32_t>(world.random().between(0, std::numeric_limits<int>::max())));
    return map.seed();
}

}  // namespace

Atlas::Atlas(World& world) : world_(world), kinds_(world.tables().get<WorldMapLT>()), seed_(seedOf(world)) {
    for (const int playerID : world.playerIDs()) {
        Player owner(world, playerID);
        cityOwners_[worldPoint(city::point(owner))] = playerID;
    }
    for (const PlacedTile& placed : world.shared<MapState>().placed())
        placedBlockIDs_[{KingdomID, placed.x(), placed.y()}] = placed.block_id();
}

WorldPoint Atlas::tileOf(const tutorial::PointPB& requested) {
    WorldPoint point = worldPoint(requested);
    if (point.kingdom == 0) point.kingdom = KingdomID;
    require(isOnMap(point), Err_March_Target);
    return point;
}

bool Atlas::isOnMap(WorldPoint point) {
    return point.kingdom == KingdomID && point.x >= MapMinX && point.x <= MapMaxX && point.y >= MapMinY &&
           point.y <= MapMaxY;
}

tutorial::BlockDataPB Atlas::blockAt(WorldPoint point) const {
    tutorial::BlockDataPB block = contentOf(point);
    *block.mutable_point() = toPointPB(point);
    return block;
}

bool Atlas::isFree(WorldPoint point) const {
    return isOnMap(point) && MapBlockCate{contentOf(point).cate()} == Block_Ldle;
}

std::optional<WorldPoint> Atlas::freeTileNear(WorldPoint point) const {
    for (int distance = 1; distance <= MapMaxX + MapMaxY; ++distance) {
        for (int dx = -distance; dx <= distance; ++dx) {
            const int dy = distance - std::abs(dx);
            for (const int y : {point.y + dy, point.y - dy})
                if (const WorldPoint near{KingdomID, point.x + dx, y}; isFree(near)) return near;
        }
    }
    return std::nullopt;
}

void Atlas::announce(std::initializer_list<WorldPoint> points) const {
    tutorial::MapDataPB tiles;
    for (const WorldPoint point : points)
        *tiles.add_blockdata() = blockAt(point);
    for (const int playerID : world_.playerIDs())
        Player(world_, playerID).push(STC_UPDATE_MAPDATA, tiles);
}

tutorial::BlockDataPB Atlas::contentOf(WorldPoint point) const {
    if (const ThroneRow* seat = kinds_.throneAt(point.x, point.y))
        return tile(seat->BlockID == ThroneID ? Block_Throne : Block_ThroneBarracks, seat->BlockID);
    if (!kinds_.isPosCanBuild(point.x, point.y)) return tile(Block_ProtectBlock, ClearingID);
    if (const auto owner = cityOwners_.find(point); owner != cityOwners_.end())
        return cityTile(Player(world_, owner->second));
    if (const auto placed = placedBlockIDs_.find(point); placed != placedBlockIDs_.end())
        return resourceTile(placed->second);
    return scatteredAt(point);
}

/// Each tile draws one of as many lots as the map has tiles, and each kind holds `count` of them.
tutorial::BlockDataPB Atlas::scatteredAt(WorldPoint point) const {
    const int lastingLot = lotOf(point, 0);
    int firstLot = 0;
    const auto wins = [&firstLot](int lot, int count) {
        const int first = std::exchange(firstLot, firstLot + count);
        return lot >= first && lot < first + count;
    };

    for (const auto& [blockID, kind] : kinds_.ResourceGather())
        if (wins(lastingLot, kind->count)) return resourceTile(blockID);
    for (const auto& [blockID, kind] : kinds_.Monster()) {
        // For a roaming monster the lots are drawn anew each time its stay is over.
        const int lot = kind->Time ? lotOf(point, world_.now() / *kind->Time) : lastingLot;
        if (wins(lot, kind->count)) return monsterTile(*kind);
    }
    return tile(Block_Ldle, ClearingID);
}

int Atlas::lotOf(WorldPoint point, std::int64_t round) const {
    std::seed_seq place{std::int64_t{seed_}, std::int64_t{point.x}, std::int64_t{point.y}, round};
    std::uint32_t mixed[2];
    place.generate(std::begin(mixed), std::end(mixed));
    return static_cast<int>(mixed[1] % TileCount);
}

tutorial::BlockDataPB Atlas::resourceTile(int blockID) const {
    tutorial::BlockDataPB block = tile(Block_Resources, blockID);
    for (const auto& [resourceID, amount] : kinds_.GetTotalResource(blockID).value_or(Amounts{})) {
        block.mutable_lastresource()->set_key(resourceID);
        block.mutable_lastresource()->set_value(amount);
    }
    return block;
}

tutorial::BlockDataPB Atlas::monsterTile(const MonsterRow& monster) const {
    tutorial::BlockDataPB block = tile(Block_Monster, monster.BlockID);
    block.set_progress(1);
    for (const Yield& yield : monster.Reward) {
        tutorial::SingleDataPB& reward = *block.add_reward();
        reward.set_key(yield.key);
        reward.set_value(yield.value);
    }
    if (const auto stay = monster.Time) {
        block.mutable_timeinfo()->set_interval(*stay);
        block.mutable_timeinfo()->set_remaining(*stay - world_.now() % *stay);
    }
    return block;
}

}  // namespace lantern::sandbox
