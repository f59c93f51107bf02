/*
 * Keeps the tile records in the world's ledger, keyed by place, and announces each change through
 * Atlas. The writers build a record and hand it to put, which stores it, schedules its lapse if it
 * has an end, and then tells the watchers. Monsters and resources change state by replacing the
 * whole record, not by editing the old one.
 */
#include "sandbox/world/Tiles.h"

#include "app/config/world/WorldMapLT.h"
#include "sandbox/world/Atlas.h"

namespace lantern::sandbox::tiles {
namespace {

using enum MapBlockCate;

Tile tileOf(MapBlockCate cate, int blockID) {
    Tile record;
    record.set_cate(static_cast<int>(cate));
    record.set_block_id(blockID);
    return record;
}

}  // namespace

std::optional<Tile> recordAt(World& world, WorldPoint point) {
    const auto entry = world.ledger<Tile>().find(placeOf(point));
    return entry ? std::optional(entry->record) : std::nullopt;
}

void put(World& world, WorldPoint point, const Tile& record) {
    const std::int64_t place = placeOf(point);
    world.ledger<Tile>().put({place, record.player_id(), place, record});
    if (record.has_until()) {
        // The lapse carries the end time as well as the place. If the record has been replaced by
        // then, the times differ and the handler leaves the newer record alone.
        TileLapses lapse;
        lapse.set_place(place);
        lapse.set_until(record.until());
        world.schedule(record.until(), lapse);
    }
    Atlas(world).announce({point});
}

void clear(World& world, WorldPoint point) {
    world.ledger<Tile>().erase(placeOf(point));
    Atlas(world).announce({point});
}

void placeCity(World& world, int playerID, WorldPoint point) {
    Tile city = tileOf(Block_City, 0);
    city.set_player_id(playerID);
    put(world, point, city);
}

void moveCity(World& world, int playerID, WorldPoint from, WorldPoint to) {
    // A record that now belongs to someone else is left standing. Clearing comes before placing,
    // so a move onto the same tile still ends with a city there.
    if (const auto old = recordAt(world, from); old && old->player_id() == playerID) clear(world, from);
    placeCity(world, playerID, to);
}

void weakenMonster(World& world, WorldPoint point, int blockID, double progress) {
    const MonsterRow* monster = findRow(world.tables().get<WorldMapLT>().Monster(), blockID);
    if (!monster) return;
    if (progress <= 0) {
        Tile slain = tileOf(Block_Ldle, blockID);
        // At least 1 is added, so the slain record ends after the current time even if the refresh
        // time is 0.
        slain.set_until(world.now() + std::max(1, monster->RefreshTime));
        put(world, point, slain);
        return;
    }
    Tile wounded = tileOf(Block_Monster, blockID);
    wounded.set_progress(progress);
    // The stay ends at the next multiple of its length: with now at 1000 and a stay of 300, that
    // is 1000 - 100 + 300 = 1200. Wounding the monster again within that span keeps the same end.
    if (const auto stay = monster->Time) wounded.set_until(world.now() - world.now() % *stay + *stay);
    put(world, point, wounded);
}

void drawDown(World& world, WorldPoint point, int blockID, Amount left) {
    if (left > 0) {
        Tile field = tileOf(Block_Resources, blockID);
        field.set_left(left);
        put(world, point, field);
        return;
    }
    // No end is set here, so no lapse is scheduled and the spent tile keeps this record until
    // another change replaces or clears it.
    put(world, point, tileOf(Block_Ldle, blockID));
    const std::optional<WorldPoint> elsewhere = Atlas(world).randomFreeTile();
    const auto total = world.tables().get<WorldMapLT>().GetTotalResource(blockID);
    // With no free tile or no listed amount nothing new appears, but the old field is already
    // spent.
    if (!elsewhere || !total || total->empty()) return;
    Tile fresh = tileOf(Block_Resources, blockID);
    // The first entry of the resource table gives the new field its full amount.
    fresh.set_left(total->begin()->second);
    put(world, *elsewhere, fresh);
}

}  // namespace lantern::sandbox::tiles
