/*
 * Decides what an army does when its time is up, and provides the checks on troops, alliances and
 * shields that marches rely on. A due event finds its army, and the phase tells whether it has
 * arrived somewhere or finished gathering. An arriving army is either disbanded at home or handled
 * by its errand, judged by what stands on the target at that moment. Each errand ends by giving
 * the army a new phase, passing it to a battle or rally, or turning it home, and the army's stored
 * end time links it to its next event.
 */
#include "sandbox/march/Marches.h"

#include <cmath>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/troop/TroopLT.h"
#include "app/config/world/BattleTerms.h"
#include "app/config/world/MarchTerms.h"
#include "app/config/world/WorldMapLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/march/Battles.h"
#include "sandbox/march/Reports.h"
#include "sandbox/world/Atlas.h"
#include "sandbox/world/Tiles.h"

namespace lantern::sandbox::marches {
namespace {

using enum MapBlockCate;
using namespace PropertyAdditionID;

/// The shield is an addition that is either 0 or 1.
constexpr double ShieldThreshold = 0.5;

// A tile that names no army, or one that is no longer in the ledger, counts as unheld.
std::optional<armies::Entry> holderOf(World& world, const Tile& record) {
    if (record.army_id() <= 0) return std::nullopt;
    return world.ledger<Army>().find(record.army_id());
}

// The owner is compared first because a player without an alliance is not an ally even of
// themselves.
bool isFriend(World& world, const armies::Entry& army, int holderID) {
    return holderID == army.owner || areAllies(world, static_cast<int>(army.owner), holderID);
}

void startGathering(World& world, armies::Entry& entry, WorldPoint point,
                    const tutorial::BlockDataPB& field) {
    Player owner(world, static_cast<int>(entry.owner));
    Army& army = entry.record;
    const auto& kinds = world.tables().get<WorldMapLT>();
    const ResourceGatherRow* row = findRow(kinds.ResourceGather(), field.blockid());
    const int resourceID = field.lastresource().key();
    const std::vector<IdPair> heroes =
        armies::heroOf(army) ? std::vector{*armies::heroOf(army)} : std::vector<IdPair>{};
    const double load = loadOf(world.tables().get<TroopLT>(), armies::fitTroops(army),
                               additions::sum(owner, TroopLoad, heroes));
    // Limited by what the army can carry and by what the field still has, whichever is less.
    const Amount most = std::min(gatherableLoad(load, resourceID), field.lastresource().value());
    // Also keeps a speed of zero out of the division below.
    if (!row || most <= 0 || row->BaseGatherSpeed <= 0) return armies::turnHome(world, entry, point);

    const int addition = resourceID == objectCateID::GOLD ? GoldGathering : Gathering;
    const double speed = row->BaseGatherSpeed * (1 + additions::sum(owner, addition, heroes));
    // Rounded up to whole seconds: 1000 units at 700 an hour take 5142.86 seconds, so the army
    // stays 5143.
    const auto seconds = static_cast<std::int64_t>(std::ceil(static_cast<double>(most) * 3600 / speed));
    army.set_phase(PHASE_GATHERING);
    army.set_gather_block(field.blockid());
    army.set_gather_max(most);
    army.set_gather_begins(world.now());
    // Recalculated from the rounded time, so that the speed over the whole stay gives exactly the
    // planned amount. In that example it becomes about 699.98 an hour.
    army.set_gather_speed(static_cast<double>(most) / static_cast<double>(seconds) * 3600);
    army.set_begins(world.now());
    army.set_ends(world.now() + seconds);
    entry.place = placeOf(point);

    Tile held;
    held.set_cate(static_cast<int>(Block_Resources));
    held.set_block_id(field.blockid());
    // The field's whole remaining amount, not just the part this army plans to take.
    held.set_left(field.lastresource().value());
    held.set_player_id(static_cast<int>(entry.owner));
    held.set_army_id(static_cast<int>(entry.id));
    world.ledger<Army>().put(entry);
    tiles::put(world, point, held);
    // Uses the end time set above. The event must carry that same time, or onDue will ignore it.
    armies::schedule(world, entry, army.ends());
    armies::save(world, entry, {point});
}

// Nothing is scheduled, as a camp has no end time; the army stays until something else moves it.
void occupy(World& world, armies::Entry& entry, WorldPoint point) {
    entry.record.set_phase(PHASE_STATIONED);
    entry.place = placeOf(point);
    Tile camp;
    camp.set_cate(static_cast<int>(Block_BeStationed));
    camp.set_player_id(static_cast<int>(entry.owner));
    camp.set_army_id(static_cast<int>(entry.id));
    world.ledger<Army>().put(entry);
    tiles::put(world, point, camp);
    armies::save(world, entry, {point});
}

/// Whatever stands on the target now decides what the army does there.
void arriveToFight(World& world, armies::Entry& entry, WorldPoint point) {
    const Atlas atlas(world);
    // Read on arrival, because the tile may have changed while the army was on its way.
    const tutorial::BlockDataPB there = atlas.contentOf(point);
    const std::optional<Tile> record = tiles::recordAt(world, point);
    switch (MapBlockCate{there.cate()}) {
        case Block_Monster: {
            // The battle works on this copy, so the original entry is out of date afterwards and
            // is not used again.
            std::vector<armies::Entry> attackers{entry};
            return battles::onMonster(world, attackers, point, there.blockid(), there.progress());
        }
        case Block_City: {
            Player defender(world, there.playerid());
            // An own, allied or shielded city is not attacked; the army falls through to the turn
            // home at the end.
            if (isFriend(world, entry, there.playerid()) || isShielded(defender)) break;
            std::vector<armies::Entry> attackers{entry};
            return battles::onCity(world, attackers, there.playerid());
        }
        case Block_Resources:
        case Block_BeStationed: {
            std::optional<armies::Entry> holder = record ? holderOf(world, *record) : std::nullopt;
            // A free resource field is gathered from. A camp whose army is gone offers nothing, so
            // the army turns back.
            if (!holder) {
                if (MapBlockCate{there.cate()} == Block_Resources)
                    return startGathering(world, entry, point, there);
                break;
            }
            if (isFriend(world, entry, static_cast<int>(holder->owner))) break;
            return battles::onHeldTile(world, entry, *holder, point);
        }
        case Block_Ldle:
            // Only land can be occupied.
            if (atlas.isLand(point)) return occupy(world, entry, point);
            break;
        default: break;
    }
    armies::turnHome(world, entry, point);
}

void arriveToReinforce(World& world, armies::Entry& entry, WorldPoint point) {
    const int hostID = entry.record.target_player();
    // The host may have moved or left the alliance during the march, so both are checked again on
    // arrival.
    if (armies::homeOf(world, hostID) != point || !areAllies(world, static_cast<int>(entry.owner), hostID))
        return armies::turnHome(world, entry, point);
    entry.record.set_phase(PHASE_REINFORCING);
    // Both cities are passed along with the save: the one being reinforced and the one the army
    // came from.
    armies::save(world, entry, {point, armies::homeOf(world, static_cast<int>(entry.owner))});
    Player host(world, hostID);
    city::pushState(host);
}

void arriveToTrade(World& world, armies::Entry& entry, WorldPoint point) {
    const int partnerID = entry.record.target_player();
    // If the partner has moved away, nothing is delivered and the goods travel home with the army.
    if (armies::homeOf(world, partnerID) == point) {
        Player partner(world, partnerID);
        // Done before the goods are added, so the partner's earlier changes are settled first.
        bringUpToDate(world, partner);
        goods::give(partner, armies::carried(entry.record));
        // Without this the army would bring the delivered goods home as well, and they would exist
        // twice.
        entry.record.mutable_info()->clear_resourcedata();
    }
    armies::turnHome(world, entry, point);
}

void arrive(World& world, armies::Entry& entry) {
    const WorldPoint point = worldPoint(entry.record.march().target());
    // Tested before the errand, or a returning army would carry out its errand again at its own
    // city.
    if (BattleQueue_Cate{entry.record.march().cate()} == BattleQueue_Cate::BattleQueue_BackCity) {
        // The owner is brought up to date before the army is dissolved into the city.
        bringUpToDate(world, Player(world, static_cast<int>(entry.owner)));
        return armies::disband(world, entry);
    }
    switch (entry.record.errand()) {
        case ERRAND_BATTLE: return arriveToFight(world, entry, point);
        case ERRAND_REINFORCE: return arriveToReinforce(world, entry, point);
        case ERRAND_TRADE: return arriveToTrade(world, entry, point);
        case ERRAND_SCOUT: scouting::onArrival(world, entry); return armies::turnHome(world, entry, point);
        case ERRAND_RALLY: return rallies::onArrival(world, entry);
        case ERRAND_RALLY_JOIN: {
            const auto rally = world.ledger<Rally>().find(entry.record.declare_id());
            // A joiner that comes after the rally was dropped or has left goes back; otherwise it
            // waits at the meeting point.
            if (!rally || rally->record.departed()) return armies::turnHome(world, entry, point);
            entry.record.set_phase(PHASE_WAITING);
            return armies::save(world, entry, {point});
        }
    }
}

// The result points into both arguments, so it must not outlive them. The main army comes first.
std::vector<const armies::Entry*> marchingTogether(const armies::Entry& army,
                                                   const std::vector<armies::Entry>& alongside) {
    std::vector<const armies::Entry*> all{&army};
    for (const armies::Entry& other : alongside)
        all.push_back(&other);
    return all;
}

}  // namespace

Amounts checkedTroops(Player& player, const google::protobuf::RepeatedPtrField<tutorial::SingleDataPB>& troop,
                      std::optional<IdPair> hero) {
    const TroopLT& troopLT = player.lookup<TroopLT>();
    Amounts troops;
    for (const tutorial::SingleDataPB& entry : troop) {
        const TroopRow* row = troopLT.find(entry.key());
        // The list comes from a request, so unknown kinds, traps and counts of zero or less are
        // refused. Traps defend a city and can't march.
        require(row && row->Cate != TroopType::Trap && entry.value() > 0, Err_Bad_Request);
        // Repeated kinds are added up, so two entries of 300 count as 600 against the limit.
        troops[entry.key()] += entry.value();
    }
    require(!troops.empty(), Err_Troop_Not_Enough);
    const std::vector<IdPair> heroes = hero ? std::vector{*hero} : std::vector<IdPair>{};
    const double limit = marchLimit(city::marchSize(player, Build_Cate::Build_Castle),
                                    additions::sum(player, MarchAmountAdd, heroes));
    // An army of exactly the limit is allowed. The hero's own addition is already part of the
    // limit.
    require(static_cast<double>(soldiersIn(troops)) <= limit, Err_March_Size);
    return troops;
}

// A request without a hero carries an ID that is not positive, which becomes an empty value here.
std::optional<IdPair> heroNamed(const tutorial::ObjectID& heroID) {
    const IdPair id = idPair(heroID);
    return id.ObjectID > 0 ? std::optional(id) : std::nullopt;
}

bool areAllies(World& world, int playerID, int otherID) {
    const std::optional<int> mine = world.allianceOf(playerID);
    // Two players without an alliance would compare equal, so the first must have a real one
    // before they are compared.
    return mine && *mine > 0 && mine == world.allianceOf(otherID);
}

Amount rallyCapacity(Player& declarer) {
    const int level = city::buildingLevel(declarer, Build_Cate::Build_WarHalls);
    // A hall that isn't built gives a capacity of 0 without a table lookup.
    return level > 0 ? declarer.lookup<BuildLT>().GetCapacity(Build_Cate::Build_WarHalls, level) : 0;
}

// Takes the player by value, so callers can pass a temporary.
void bringUpToDate(World& world, Player player) {
    world.service<CatchUp>().bringUp(player);
}

bool isShielded(Player& player) {
    // Compared with the middle of the range, so a small rounding error in the sum can't flip the
    // answer.
    return additions::sum(player, WarFreeBuff) > ShieldThreshold;
}

void warn(World& world, const armies::Entry& army, int targetID, MessageType kind,
          const std::vector<armies::Entry>& alongside) {
    // Covers a tile that belongs to nobody and a march to one's own city.
    if (targetID <= 0 || targetID == army.owner) return;
    Player target(world, targetID);
    tutorial::Mail mail;
    tutorial::EarlyWarningPB& warning = *mail.mutable_earlywarn();
    *warning.mutable_cityid() = toMessage(city::id(target));
    if (const auto hero = armies::heroOf(army.record)) {
        *warning.mutable_herodata()->mutable_heroid() = toMessage(*hero);
        // Taken from the army's record, so it is the level stored with the march, not one looked
        // up now.
        warning.mutable_herodata()->mutable_heroproperty()->set_lv(army.record.info().herolv());
    }
    tutorial::SightedMarchPB& sighted = *warning.mutable_armydata();
    sighted.set_playerid(static_cast<int>(army.owner));
    *sighted.mutable_outpoint() = army.record.march().out();
    *sighted.mutable_targetpoint() = army.record.march().target();
    // Each army is listed with its own owner and troops, while the route and the resources are
    // those of the main army alone.
    for (const armies::Entry* marching : marchingTogether(army, alongside)) {
        tutorial::ScoutedArmyPB& troops = *sighted.add_armydata();
        troops.set_playerid(static_cast<int>(marching->owner));
        *troops.mutable_troop() = toPairs(armies::fitTroops(marching->record));
    }
    *sighted.mutable_resource() = army.record.info().resourcedata();
    reports::send(target, kind, std::move(mail));
}

void onDue(World& world, const ArmyDue& due) {
    std::optional<armies::Entry> entry = world.ledger<Army>().find(due.army_id());
    // An army can be rescheduled while an older event is still waiting. If it was due at 5000 but
    // now ends at 4200, the event for 5000 no longer matches and is dropped.
    if (!entry || entry->record.ends() != due.at()) return;
    switch (entry->record.phase()) {
        case PHASE_MARCHING: return arrive(world, *entry);
        case PHASE_GATHERING: return armies::leaveTile(world, *entry);
        // Stationed, reinforcing and waiting armies have nothing to do when a time runs out.
        default: return;
    }
}

}  // namespace lantern::sandbox::marches
