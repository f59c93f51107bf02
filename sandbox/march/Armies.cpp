/*
 * Moves armies between a player's city and the map and keeps their records in step with both.
 * raise takes hero and troops into an entry held in memory alone; march gives it a leg, schedules
 * its end and saves it; disband puts everything back and erases it. turnHome and leaveTile go
 * through march too, which overwrites the previous leg, so what is needed from that leg has to be
 * read first. Records for the client get their remaining time and gathered amounts worked out at
 * the moment of the call.
 */
#include "sandbox/march/Armies.h"

#include <cmath>
#include <limits>

#include "app/config/TextRules.h"
#include "app/config/general/GeneralLogic.h"
#include "app/config/world/MarchTerms.h"
#include "app/config/world/WorldMapLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Army.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/Deeds.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/march/Reports.h"
#include "sandbox/troop/Troops.h"
#include "sandbox/world/Atlas.h"
#include "sandbox/world/Tiles.h"

namespace lantern::sandbox::armies {
namespace {

using enum BattleQueue_Cate;

// Remaining stops at 0 once the end has passed, and the interval is at least 1. With begins 100,
// ends 160 and now 130 it gives 30 of 60; at 170 it gives 0 of 60.
tutorial::TimeInfoPB timeOf(std::int64_t queueID, std::int64_t now, std::int64_t begins, std::int64_t ends) {
    tutorial::TimeInfoPB time;
    time.set_timeid(static_cast<int>(queueID));
    time.set_queuecate(static_cast<int>(QueueType::MarchQue));
    time.set_remaining(std::max<std::int64_t>(0, ends - now));
    time.set_interval(std::max<std::int64_t>(1, ends - begins));
    time.set_begintime(dateTimeText(begins));
    time.set_endtime(dateTimeText(ends));
    return time;
}

Amounts troopsIn(const Army& army, TroopState state) {
    Amounts sum;
    for (const tutorial::TroopDataPB& body : army.info().troopdata())
        if (TroopState{body.state()} == state)
            for (const auto& [kind, count] : toAmounts(body.troop()))
                sum[kind] += count;
    return sum;
}

// A hero the owner does not have is passed over without an error.
void setHeroState(Player& owner, IdPair id, HeroState state) {
    SavedHero* hero = heroes::find(owner, id);
    if (!hero) return;
    hero->mutable_data()->mutable_baseproperty()->set_state(static_cast<int>(state));
    goods::announceUpdated(owner, heroes::record(*hero));
}

}  // namespace

tutorial::MarchRecordPB marchRecord(World& world, const Army& army) {
    // A copy, so the fresh time left reaches the caller and not the stored leg.
    tutorial::MarchRecordPB record = army.march();
    *record.mutable_timeinfo() = timeOf(record.queueid(), world.now(), army.begins(), army.ends());
    return record;
}

tutorial::ArmyOwnerPB ownerOf(World&, const Army& army) {
    return army.march().armyinfo();
}

tutorial::GatherDataPB gathering(World& world, const Army& army) {
    tutorial::GatherDataPB record;
    *record.mutable_armyinfo() = army.march().armyinfo();
    const std::int64_t elapsed = std::max<std::int64_t>(0, world.now() - army.gather_begins());
    // gather_speed is an amount per hour: 1800 seconds at 1000 give 500. Fractions are cut off,
    // and the next line caps the result, so a gather_max of 400 would give 400.
    const auto gathered =
        static_cast<std::int64_t>(static_cast<double>(elapsed) * army.gather_speed() / 3600);
    record.set_resource(std::min(army.gather_max(), gathered));
    record.set_maxgather(army.gather_max());
    record.set_gatherspeed(army.gather_speed());
    *record.mutable_timeinfo() =
        timeOf(army.march().queueid(), world.now(), army.gather_begins(), army.ends());
    return record;
}

// No army's leg is used here: declareID serves as queue id, time id and declare id, and the time
// shown runs from the rally's beginning to its departure.
tutorial::MarchRecordPB declaration(World& world, std::int64_t declareID, const Rally& rally) {
    tutorial::MarchRecordPB record;
    record.mutable_armyinfo()->set_playerid(rally.declarer());
    record.mutable_armyinfo()->set_armyid(static_cast<int>(rally.army_id()));
    *record.mutable_armyinfo()->mutable_cityid() = toMessage(city::id(Player(world, rally.declarer())));
    record.set_queueid(static_cast<int>(declareID));
    record.set_cate(static_cast<int>(BattleQueue_AllianceBattle));
    *record.mutable_out() = rally.from();
    *record.mutable_target() = rally.target();
    *record.mutable_timeinfo() = timeOf(declareID, world.now(), rally.begins(), rally.departs());
    record.set_declareid(static_cast<int>(declareID));
    record.mutable_declarddata()->set_beginbattle(rally.departed());
    return record;
}

Amounts fitTroops(const Army& army) {
    return troopsIn(army, TroopState::Troop_Idle);
}

Amounts woundedTroops(const Army& army) {
    return troopsIn(army, TroopState::Troop_Injured);
}

// Replaces the whole troop list, so a body in another state is dropped as well. An empty side gets
// no body.
void setTroops(Army& army, const Amounts& fit, const Amounts& wounded) {
    tutorial::ArmyInfoPB& info = *army.mutable_info();
    info.clear_troopdata();
    for (const auto& [state, troops] :
         {std::pair{TroopState::Troop_Idle, fit}, {TroopState::Troop_Injured, wounded}}) {
        if (troops.empty()) continue;
        tutorial::TroopDataPB& body = *info.add_troopdata();
        body.set_state(static_cast<int>(state));
        *body.mutable_troop() = toPairs(troops);
    }
}

Amounts carried(const Army& army) {
    return toAmounts(army.info().resourcedata());
}

std::optional<IdPair> heroOf(const Army& army) {
    // An id whose ObjectID is 0 or less counts as no hero.
    const IdPair id = idPair(army.info().heroid());
    return id.ObjectID > 0 ? std::optional(id) : std::nullopt;
}

// The wounded are left out, so room and capacity checks built on this weigh fit soldiers alone.
Amount soldiers(const Army& army) {
    return soldiersIn(fitTroops(army));
}

// The entry is not in the ledger yet: the caller has to go on to march, which saves it, and until
// then a count over the ledger misses it. A hero must be the owner's, idle and posted as
// commander.
Entry raise(Player& owner, Errand errand, std::optional<IdPair> hero, const Amounts& troops) {
    World& world = owner.world();
    Ledger<Army> ledger = world.ledger<Army>();
    Entry entry{ledger.newID(), owner.id(), placeOf(homeOf(world, owner.id())), {}};
    Army& army = entry.record;
    army.set_errand(errand);
    army.set_phase(PHASE_WAITING);
    tutorial::ArmyInfoPB& info = *army.mutable_info();
    info.set_armyid(static_cast<int>(entry.id));
    if (hero) {
        const SavedHero* saved = heroes::look(owner, *hero);
        require(saved != nullptr, Err_Not_Hero);
        require(HeroState{saved->data().baseproperty().state()} == HeroState::Idle, Err_HeroIsNotIdle);
        require(City_Position{saved->post()} == City_Position::Commander, Err_Hero_Not_In_City_By_Position);
        *info.mutable_heroid() = toMessage(*hero);
        info.set_herolv(saved->data().baseproperty().lv());
        setHeroState(owner, *hero, HeroState::InMarch);
    } else {
        *info.mutable_heroid() = toMessage(IdPair{});
    }
    goods::take(owner, troops, Err_Troop_Not_Enough);
    setTroops(army, troops, {});

    tutorial::ArmyOwnerPB& armyInfo = *army.mutable_march()->mutable_armyinfo();
    armyInfo.set_armyid(static_cast<int>(entry.id));
    armyInfo.set_playerid(owner.id());
    *armyInfo.mutable_cityid() = toMessage(city::id(owner));
    return entry;
}

Amount legSeconds(Player& owner, const Army& army, WorldPoint from, WorldPoint to, BattleQueue_Cate cate) {
    std::vector<IdPair> heroes;
    if (const auto hero = heroOf(army)) heroes.push_back(*hero);
    const double speed = additions::sum(owner, marchSpeedAdditionOf(cate), heroes);
    // A fraction of a second rounds up, so 12.2 becomes 13.
    return static_cast<Amount>(std::ceil(marchSeconds(tilesBetween(from, to), speed)));
}

// Saves the entry as its last step, so fields such as target_player and declare_id must be set
// before the call.
void march(World& world, Entry& entry, WorldPoint from, WorldPoint to, BattleQueue_Cate cate) {
    Player owner(world, static_cast<int>(entry.owner));
    Army& army = entry.record;
    army.set_phase(PHASE_MARCHING);
    army.set_begins(world.now());
    army.set_ends(world.now() + legSeconds(owner, army, from, to, cate));
    tutorial::MarchRecordPB& leg = *army.mutable_march();
    // Drawn from the same sequence as the army ids and new for each leg, so speedUp can refuse a
    // request that names an earlier leg.
    leg.set_queueid(static_cast<int>(world.ledger<Army>().newID()));
    leg.set_cate(static_cast<int>(cate));
    *leg.mutable_out() = toPointPB(from);
    *leg.mutable_target() = toPointPB(to);
    leg.set_declareid(army.declare_id());
    // The place is the destination from departure on, not from arrival. Searches of the ledger by
    // place therefore find armies still on the way, which guestsOf and describe rely on.
    entry.place = placeOf(to);
    schedule(world, entry, army.ends());
    save(world, entry, {from, to});
}

// Home is looked up at this moment, so the leg leads to where the city stands now.
void turnHome(World& world, Entry& entry, WorldPoint from) {
    march(world, entry, from, homeOf(world, static_cast<int>(entry.owner)), BattleQueue_BackCity);
}

WorldPoint whereNow(World& world, const Army& army) {
    const WorldPoint from = worldPoint(army.march().out());
    const WorldPoint to = worldPoint(army.march().target());
    // At least 1, so a leg without duration does not divide by zero.
    const double total = static_cast<double>(std::max<std::int64_t>(1, army.ends() - army.begins()));
    // The share of the leg's time that has passed, kept within 0 and 1 and applied to both axes.
    // From (10, 20) to (20, 40) in 100 seconds, after 25 it is 0.25: x 12.5 rounds to 13 and y is
    // 25.
    const double done = std::clamp(static_cast<double>(world.now() - army.begins()) / total, 0.0, 1.0);
    return {from.kingdom, static_cast<int>(std::lround(from.x + (to.x - from.x) * done)),
            static_cast<int>(std::lround(from.y + (to.y - from.y) * done))};
}

void disband(World& world, const Entry& entry) {
    Player owner(world, static_cast<int>(entry.owner));
    const Army& army = entry.record;
    goods::give(owner, fitTroops(army));
    if (const Amounts wounded = woundedTroops(army); !wounded.empty()) troops::addInjured(owner, wounded);
    goods::give(owner, carried(army));
    if (const auto hero = heroOf(army)) setHeroState(owner, *hero, HeroState::Idle);
    // The record is still read below, for the push and for both ends of its last leg, so entry
    // must not refer into the ledger's own storage.
    world.ledger<Army>().erase(entry.id);
    owner.push(STC_BACK_CITY_ARMY, army.info());
    const Atlas atlas(world);
    atlas.announce({worldPoint(army.march().out()), worldPoint(army.march().target())});
    atlas.showHome(owner);
}

void leaveTile(World& world, Entry& entry) {
    Army& army = entry.record;
    // Read before turnHome, which sets the place to the home city.
    const WorldPoint point = pointOf(entry.place);
    if (army.phase() == PHASE_GATHERING) {
        Player owner(world, static_cast<int>(entry.owner));
        const tutorial::GatherDataPB gathered = gathering(world, army);
        const std::optional<Tile> field = tiles::recordAt(world, point);
        const Amount left = field ? field->left() : 0;
        const auto& kinds = world.tables().get<WorldMapLT>();
        Amounts haul;
        // The totals matter here for their resource ids alone; the amount is what was gathered.
        // With nothing gathered the haul stays empty, and no reward is rolled below.
        for (const auto& [resourceID, total] :
             kinds.GetTotalResource(army.gather_block()).value_or(Amounts{}))
            if (gathered.resource() > 0) haul[resourceID] = gathered.resource();
        // Told before the rolled rewards are merged in, so the deed counts gathered resources
        // only.
        tellDeeds(owner, TaskClass::PICK_RES, haul);
        if (const ResourceGatherRow* row = findRow(kinds.ResourceGather(), army.gather_block());
            row && !haul.empty())
            haul = GeneralLogic::MergeCond(haul, goods::roll(owner, row->Reward));
        // The tile keeps what this army did not take: with 900 left and 500 gathered, 400 remain.
        tiles::drawDown(world, point, army.gather_block(), left - gathered.resource());
        *army.mutable_info()->mutable_resourcedata() = toPairs(GeneralLogic::MergeCond(carried(army), haul));
        // The report shows this haul with its rewards, not what the army carried before.
        tutorial::Mail mail;
        tutorial::GatherReportPB& report = *mail.mutable_gatherdata();
        report.set_blockid(army.gather_block());
        *report.mutable_pos() = toPointPB(point);
        *report.mutable_resource() = toPairs(haul);
        reports::send(owner, MessageType::MAIL_GATHER, std::move(mail));
    } else if (army.phase() == PHASE_STATIONED) {
        tiles::clear(world, point);
    }
    turnHome(world, entry, point);
}

// Stores first and announces afterwards, so the map is told of a state the ledger already holds.
// Saving does not schedule anything: a changed end needs a call to schedule as well.
void save(World& world, const Entry& entry, std::initializer_list<WorldPoint> points) {
    world.ledger<Army>().put(entry);
    const Player owner(world, static_cast<int>(entry.owner));
    owner.push(STC_ADD_ARMY, entry.record.info());
    const Atlas atlas(world);
    atlas.announce(points);
    atlas.showHome(owner);
}

void schedule(World& world, const Entry& army, std::int64_t at) {
    // The event holds its time beside the army id, so events for two different ends of one army
    // can be told apart.
    ArmyDue due;
    due.set_army_id(army.id);
    due.set_at(at);
    world.schedule(at, due);
}

WorldPoint homeOf(World& world, int playerID) {
    Player owner(world, playerID);
    return worldPoint(city::point(owner));
}

std::vector<Entry> of(World& world, int playerID) {
    return world.ledger<Army>().ownedBy(playerID);
}

}  // namespace lantern::sandbox::armies
