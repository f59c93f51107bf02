/*
 * Works out what a map tile holds when it is asked for, from fixed tables, tile records, placed
 * tiles and lots drawn from the seed, and then lays the marches over it. Tile records are read
 * afresh at each call, but marches and rallies are read once and kept, so an atlas that outlives a
 * change to them shows the old ones. The blocks pushed to watching players are built the same way
 * as those returned to callers.
 */
#include "sandbox/world/Atlas.h"

#include <limits>
#include <random>
#include <set>

#include "app/config/world/WorldMapLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/WorldMap.h"
#include "sandbox/Terrain.h"
#include "sandbox/city/City.h"
#include "sandbox/march/Armies.h"
#include "sandbox/player/Profile.h"
#include "sandbox/world/MapState.pb.h"

namespace lantern::sandbox {
namespace {

using namespace WholeDefine;
using enum MapBlockCate;

// Both ends of each range belong to the map, hence the + 1. `lotOf` draws from exactly this many
// lots.
constexpr int TileCount = (MapMaxX - MapMinX + 1) * (MapMaxY - MapMinY + 1);
constexpr int ThroneID = 30150;
constexpr int ClearingID = 31000;
constexpr std::int64_t Always = std::numeric_limits<std::int64_t>::max();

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

// Only the first call for a world draws a seed; later ones read the stored one. A new seed would
// move every scattered resource and monster.
std::uint32_t seedOf(World& world) {
    if (world.readShared<MapState>().has_seed()) return world.readShared<MapState>().seed();
    auto& map = world.shared<MapState>();
    map.set_seed(static_cast<std::uint32_t>(world.random().between(0, std::numeric_limits<int>::max())));
    return map.seed();
}

}  // namespace

Atlas::Atlas(World& world)
    : world_(world),
      kinds_(world.tables().get<WorldMapLT>()),
      terrain_(Terrain::of(world)),
      seed_(seedOf(world)) {
    // If two placed tiles share a point, the later one wins.
    for (const PlacedTile& placed : world.readShared<MapState>().placed())
        placedBlockIDs_[{KingdomID, placed.x(), placed.y()}] = placed.block_id();
}

Atlas::~Atlas() = default;

WorldPoint Atlas::tileOf(const tutorial::PointPB& requested) {
    WorldPoint point = worldPoint(requested);
    // Must come before the check, since `isOnMap` refuses every kingdom but `KingdomID`, 0
    // included.
    if (point.kingdom == 0) point.kingdom = KingdomID;
    require(isOnMap(point), Err_March_Target);
    return point;
}

bool Atlas::isOnMap(WorldPoint point) {
    return point.kingdom == KingdomID && point.x >= MapMinX && point.x <= MapMaxX && point.y >= MapMinY &&
           point.y <= MapMaxY;
}

bool Atlas::isLand(WorldPoint point) const {
    return isOnMap(point) && terrain_.isOpen(point);
}

tutorial::BlockDataPB Atlas::blockAt(WorldPoint point) const {
    tutorial::BlockDataPB block = contentOf(point);
    addMarches(block);
    return block;
}

tutorial::MapDataPB Atlas::blocksIn(MapArea area) const {
    tutorial::MapDataPB reply;
    Ledger<Tile> records = world_.ledger<Tile>();
    for (int x = std::max(area.low.x, MapMinX); x <= std::min(area.high.x, MapMaxX); ++x) {
        const int lowY = std::max(area.low.y, MapMinY);
        const int highY = std::min(area.high.y, MapMaxY);
        std::map<std::int64_t, Tile> column;
        // One range read serves a whole column instead of one lookup for each tile. This relies on
        // `placeOf` rising with y within a column; a stray record from elsewhere would do no harm,
        // as tiles are then found by their exact place.
        for (auto& entry : records.between(placeOf({KingdomID, x, lowY}), placeOf({KingdomID, x, highY})))
            column.emplace(entry.id, std::move(entry.record));
        for (int y = lowY; y <= highY; ++y) {
            const WorldPoint point{KingdomID, x, y};
            const auto record = column.find(placeOf(point));
            tutorial::BlockDataPB& block = *reply.add_blockdata();
            block = contentOf(point, record == column.end() ? std::nullopt : std::optional(record->second));
            addMarches(block);
        }
    }
    return reply;
}

// Marches are not looked at, so a tile that an army is still on its way to counts as free.
bool Atlas::isFree(WorldPoint point) const {
    return isLand(point) && MapBlockCate{contentOf(point).cate()} == Block_Ldle;
}

std::optional<WorldPoint> Atlas::freeTileNear(WorldPoint point) const {
    // Searches rings of equal |dx| + |dy|, nearest first. Around (10, 10) at distance 2 it tries
    // (8, 10), (9, 11), (9, 9), (10, 12) and so on to (12, 10), so ties go to the smaller x, then
    // the larger y. Where dy is 0 the same tile is tried twice, which changes nothing.
    for (int distance = 1; distance <= MapMaxX + MapMaxY; ++distance) {
        for (int dx = -distance; dx <= distance; ++dx) {
            const int dy = distance - std::abs(dx);
            for (const int y : {point.y + dy, point.y - dy})
                if (const WorldPoint near{KingdomID, point.x + dx, y}; isFree(near)) return near;
        }
    }
    return std::nullopt;
}

std::optional<WorldPoint> Atlas::randomFreeTile() const {
    Random& random = world_.random();
    // The drawn tile only starts the search and is not itself a candidate. The braces guarantee
    // that x is drawn before y.
    return freeTileNear({KingdomID, static_cast<int>(random.between(MapMinX, MapMaxX)),
                         static_cast<int>(random.between(MapMinY, MapMaxY))});
}

tutorial::BlockDataPB Atlas::contentOf(WorldPoint point) const {
    const auto record = world_.ledger<Tile>().find(placeOf(point));
    return contentOf(point, record ? std::optional(record->record) : std::nullopt);
}

void Atlas::announce(std::initializer_list<WorldPoint> points) const {
    announce(std::vector<WorldPoint>(points));
}

std::vector<int> Atlas::holdersIn(const tutorial::MapDataPB& tiles) {
    std::set<int> holders;
    const auto addMarches = [&holders](const auto& marches) {
        for (const tutorial::MarchRecordPB& march : marches)
            holders.insert(march.armyinfo().playerid());
    };
    for (const tutorial::BlockDataPB& block : tiles.blockdata()) {
        holders.insert(
            {block.playerid(), block.gatherdata().armyinfo().playerid(), block.armyinfo().playerid()});
        addMarches(block.atklist());
        addMarches(block.battlelist());
        addMarches(block.declarelist());
        addMarches(block.bedeclarelist());
    }
    // Unset messages and fields read as player 0, which means nobody, so the loop can insert ids
    // unchecked and drop the 0 once here.
    holders.erase(0);
    return {holders.begin(), holders.end()};
}

void Atlas::announce(const std::vector<WorldPoint>& points) const {
    for (const WorldPoint point : points) {
        // Skips building the block when nobody would receive it.
        const std::vector<int> watchers = world_.watchersOf(point);
        if (watchers.empty()) continue;
        tutorial::MapDataPB tiles;
        *tiles.add_blockdata() = blockAt(point);
        for (const int watcher : watchers) {
            Player viewer(world_, watcher);
            // Viewers are not sent their own profile.
            for (const int holder : holdersIn(tiles))
                if (Player subject(world_, holder); holder != watcher) profile::show(viewer, subject);
            viewer.push(STC_UPDATE_MAPDATA, tiles);
        }
    }
}

void Atlas::showHome(const Player& owner) const {
    if (!world_.watches(owner.id())) return;
    tutorial::MapDataPB tiles;
    *tiles.add_blockdata() = blockAt(worldPoint(city::point(const_cast<Player&>(owner))));
    owner.push(STC_UPDATE_MAPDATA, tiles);
}

// The order of the cases is the rule of precedence. Throne seats and ground closed to building
// beat any record, a record beats a placed tile, and a placed tile shows even where the terrain is
// not open. Scattered lots count only when nothing else claims the tile.
tutorial::BlockDataPB Atlas::contentOf(WorldPoint point, const std::optional<Tile>& record) const {
    tutorial::BlockDataPB block = [&] {
        if (const ThroneRow* seat = kinds_.throneAt(point.x, point.y))
            return tile(seat->BlockID == ThroneID ? Block_Throne : Block_ThroneBarracks, seat->BlockID);
        if (!kinds_.isPosCanBuild(point.x, point.y)) return tile(Block_ProtectBlock, ClearingID);
        if (record) return recordedAt(*record);
        if (const auto placed = placedBlockIDs_.find(point); placed != placedBlockIDs_.end())
            return resourceTile(placed->second);
        if (!isLand(point)) return tile(Block_Ldle, ClearingID);
        return scatteredAt(point);
    }();
    *block.mutable_point() = toPointPB(point);
    // `recordedAt` does not know the point, so the place of a gathering is filled in here, once
    // the block has its own.
    if (MapBlockCate{block.cate()} == Block_Resources && block.has_gatherdata())
        *block.mutable_gatherdata()->mutable_resourcepoint() = block.point();
    return block;
}

tutorial::BlockDataPB Atlas::recordedAt(const Tile& record) const {
    switch (MapBlockCate{record.cate()}) {
        case Block_City: return cityTile(Player(world_, record.player_id()));
        case Block_Resources: {
            tutorial::BlockDataPB block = resourceTile(record.block_id());
            // Replaces the full amount from the tables and keeps the resource's key: a field of
            // 5000 with 1200 left shows 1200.
            block.mutable_lastresource()->set_value(record.left());
            block.set_playerid(record.player_id());
            if (record.army_id() > 0) {
                if (const auto army = world_.ledger<Army>().find(record.army_id()))
                    *block.mutable_gatherdata() = armies::gathering(world_, army->record);
            }
            return block;
        }
        case Block_Monster: {
            const MonsterRow* monster = findRow(kinds_.Monster(), record.block_id());
            // A record whose monster is no longer in the tables shows as empty ground.
            if (!monster) return tile(Block_Ldle, ClearingID);
            tutorial::BlockDataPB block = monsterTile(*monster);
            block.set_progress(record.progress());
            return block;
        }
        case Block_BeStationed: {
            tutorial::BlockDataPB block = tile(Block_BeStationed, record.block_id());
            block.set_playerid(record.player_id());
            if (const auto army = world_.ledger<Army>().find(record.army_id()))
                *block.mutable_armyinfo() = armies::ownerOf(world_, army->record);
            return block;
        }
        // An idle record ends here and not in `scatteredAt`. That keeps a tile empty after its
        // resource or monster is gone, though its lot would still win.
        default: return tile(Block_Ldle, ClearingID);
    }
}

/// Each tile draws one of as many lots as the map has tiles, and each kind holds `count` of them.
tutorial::BlockDataPB Atlas::scatteredAt(WorldPoint point) const {
    const int lastingLot = lotOf(point, 0);
    int firstLot = 0;
    // Gives each kind the next `count` lots. With counts of 100 and 50, lots 0 to 99 go to the
    // first kind, 100 to 149 to the second, and a lot past all ranges leaves the tile empty. Each
    // call moves `firstLot` on, so it must run once for each kind, in table order; reordering
    // kinds or changing a count reshuffles the map under the same seed.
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

// Depends only on its inputs, so nothing scattered needs storing: the standard fixes what
// `seed_seq` generates, and the same seed, point and round give the same lot after a restart. The
// result is from 0 to TileCount - 1.
int Atlas::lotOf(WorldPoint point, std::int64_t round) const {
    std::seed_seq place{std::int64_t{seed_}, std::int64_t{point.x}, std::int64_t{point.y}, round};
    std::uint32_t mixed[2];
    place.generate(std::begin(mixed), std::end(mixed));
    return static_cast<int>(mixed[1] % TileCount);
}

tutorial::BlockDataPB Atlas::resourceTile(int blockID) const {
    tutorial::BlockDataPB block = tile(Block_Resources, blockID);
    // The block has room for one resource, so of several the last stays. An unknown block ID
    // leaves it unset.
    for (const auto& [resourceID, amount] : kinds_.GetTotalResource(blockID).value_or(Amounts{})) {
        block.mutable_lastresource()->set_key(resourceID);
        block.mutable_lastresource()->set_value(amount);
    }
    return block;
}

tutorial::BlockDataPB Atlas::monsterTile(const MonsterRow& monster) const {
    tutorial::BlockDataPB block = tile(Block_Monster, monster.BlockID);
    // The starting value; `recordedAt` overwrites it with the recorded progress.
    block.set_progress(1);
    for (const Yield& yield : monster.Reward) {
        tutorial::SingleDataPB& reward = *block.add_reward();
        reward.set_key(yield.key);
        reward.set_value(yield.value);
    }
    if (const auto stay = monster.Time) {
        block.mutable_timeinfo()->set_interval(*stay);
        // Counts down to the moment when `scatteredAt` moves to its next round. With a stay of
        // 3600 and a time of 7300, the round is 2 and 3500 remain, until 10800. The result is
        // never 0, as a new stay begins at once.
        block.mutable_timeinfo()->set_remaining(*stay - world_.now() % *stay);
    }
    return block;
}

void Atlas::loadMarches() const {
    if (marches_) return;
    // Set before reading, so that a world without marches is also remembered as read.
    marches_.emplace();
    for (const auto& entry : world_.ledger<Army>().between(1, Always)) {
        // Armies that gather or are stationed are shown through their tile's record instead.
        if (entry.record.phase() != PHASE_MARCHING) continue;
        const tutorial::MarchRecordPB record = armies::marchRecord(world_, entry.record);
        (*marches_)[worldPoint(record.out())].leaving.push_back(record);
        (*marches_)[worldPoint(record.target())].arriving.push_back(record);
    }
    for (const auto& entry : world_.ledger<Rally>().between(1, Always)) {
        const tutorial::MarchRecordPB record = armies::declaration(world_, entry.id, entry.record);
        (*marches_)[worldPoint(record.out())].declared.push_back(record);
        (*marches_)[worldPoint(record.target())].declaredAgainst.push_back(record);
    }
}

void Atlas::addMarches(tutorial::BlockDataPB& block) const {
    loadMarches();
    // Needs the block's point to be set already, as `contentOf` does; the march lists are keyed by
    // it.
    const auto found = marches_->find(worldPoint(block.point()));
    if (found == marches_->end()) return;
    const Marches& marches = found->second;
    block.mutable_battlelist()->Add(marches.leaving.begin(), marches.leaving.end());
    block.mutable_atklist()->Add(marches.arriving.begin(), marches.arriving.end());
    block.mutable_declarelist()->Add(marches.declared.begin(), marches.declared.end());
    block.mutable_bedeclarelist()->Add(marches.declaredAgainst.begin(), marches.declaredAgainst.end());
}

}  // namespace lantern::sandbox
