/*
 * Counts lords, alliances, armies, battles and one player's own figures into a Census, and prints
 * that as one line of JSON. Each army on the ledger is sorted under one word by its phase, then
 * its way home, then its errand, and last by the block it is headed for or stands on. Nothing is
 * stored between calls, so a census shows the world as it is at that moment.
 */
#include "sandbox/kingdom/Census.h"

#include <fmt/core.h>

#include <limits>

#include "app/config/world/MarchTerms.h"
#include "app/constant/objectCateID.h"
#include "sandbox/item/Goods.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/mail/Mailbox.pb.h"
#include "sandbox/march/Army.pb.h"
#include "sandbox/troop/Troops.h"
#include "sandbox/world/Atlas.h"

namespace lantern::sandbox::kingdom {
namespace {

/// What an army out on its way, or on a tile, is doing; one that goes out to battle is named for what it
/// meets.
std::string kindOf(const Atlas& atlas, const Ledger<Army>::Entry& entry) {
    const Army& army = entry.record;
    switch (army.phase()) {
        case PHASE_GATHERING: return "gather";
        case PHASE_STATIONED: return "camp";
        case PHASE_REINFORCING: return "reinforce";
        case PHASE_WAITING: return "rallyJoin";
        case PHASE_IN_RALLY: return "rally";
        case PHASE_MARCHING: break;
    }
    // Asked before the errand, so an army on its way back counts as "home" whatever it went out to
    // do.
    if (army.march().cate() == static_cast<int>(BattleQueue_Cate::BattleQueue_BackCity)) return "home";
    switch (army.errand()) {
        case ERRAND_REINFORCE: return "reinforce";
        case ERRAND_TRADE: return "trade";
        case ERRAND_SCOUT: return "scout";
        case ERRAND_RALLY: return "rally";
        case ERRAND_RALLY_JOIN: return "rallyJoin";
        case ERRAND_BATTLE: break;
    }
    // Only a marching army with a battle errand gets here. The block is read now, so the word
    // follows what is on the tile at the time of the census.
    switch (MapBlockCate{atlas.blockAt(pointOf(entry.place)).cate()}) {
        case MapBlockCate::Block_Resources: return "gather";
        case MapBlockCate::Block_Monster: return "hunt";
        case MapBlockCate::Block_City: return "attack";
        default: return "occupy";
    }
}

}  // namespace

std::string Census::line() const {
    std::string kinds;
    // The kinds are fixed words from kindOf and need no escaping. Two gathering and one returning
    // give "gather":2,"home":1, in the map's alphabetical order; no armies leave an empty object.
    for (const auto& [kind, count] : marches)
        kinds += fmt::format("{}\"{}\":{}", kinds.empty() ? "" : ",", kind, count);
    return fmt::format(
        "{{\"lords\":{},\"alliances\":{},\"allianceMembers\":{},\"marches\":{{{}}},\"battles\":{},"
        "\"reports\":{},\"power\":{},\"troops\":{}}}",
        lords, alliances, allianceMembers, kinds, battles, reports, power, troops);
}

Census census(World& world, int playerID) {
    Census counts;
    counts.lords = world.ledger<Lord>().count();
    for (const auto& charter : world.ledger<Charter>().between(1, std::numeric_limits<int>::max())) {
        const int alliance = charter.record.alliance_id();
        // A charter with alliance id 0, or whose alliance has no members left, is not counted.
        if (alliance != 0 && !world.membersOf(alliance).empty()) ++counts.alliances;
    }
    if (const auto alliance = world.allianceOf(playerID))
        counts.allianceMembers = static_cast<std::int64_t>(world.membersOf(*alliance).size());
    const Atlas atlas(world);
    for (const auto& army : world.ledger<Army>().between(1, std::numeric_limits<std::int64_t>::max()))
        ++counts.marches[kindOf(atlas, army)];
    counts.battles = world.shared<WarRecord>().battles();

    Player player(world, playerID);
    counts.reports = player.read<Mailbox>().mails_size();
    counts.power = goods::count(player, objectCateID::POWER);
    counts.troops = soldiersIn(troops::idle(player)) + soldiersIn(troops::injured(player));
    return counts;
}

}  // namespace lantern::sandbox::kingdom
