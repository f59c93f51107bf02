/*
 * Takes a declared rally from the end of its gathering to its fight, or to its early end.
 * Ledger<Rally> holds the record with the leader's army id, the joined army ids and the departed
 * flag, while the armies themselves live in Ledger<Army> and point back through declare_id. depart
 * fixes who goes and sends the leader out, and onArrival collects the same armies again and hands
 * them to the battle. Ids whose army is gone are skipped, so the list of joined armies may name
 * more than still exist.
 */
#include <algorithm>

#include "app/constant/AllianceDefine.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "sandbox/march/Battles.h"
#include "sandbox/march/Marches.h"
#include "sandbox/world/Atlas.h"

namespace lantern::sandbox::rallies {
namespace {

using enum MapBlockCate;

/// The members' war halls list the alliance's rallies, so they ask again once one has gone.
void tellAlliance(World& world, const Rally& rally) {
    const std::optional<int> aid = world.allianceOf(rally.declarer());
    if (!aid) return;
    tutorial::NotifyPB notice;
    notice.set_id(static_cast<int>(AllianceNotifyEnum::Notify_DeclareBattle));
    world.postToAlliance(*aid, makeMessage(STC_ALLIANCE_NOTIFY, notice));
}

// The callers look the record up first and pass it in, because its two points and its declarer are
// still needed once it has left the ledger. The erase comes before the announcements, so whoever
// asks again in answer to them no longer finds the rally.
void forget(World& world, std::int64_t declareID, const Rally& rally) {
    world.ledger<Rally>().erase(declareID);
    Atlas(world).announce({worldPoint(rally.from()), worldPoint(rally.target())});
    tellAlliance(world, rally);
}

// The leader's army is not among these, since the record keeps it apart in army_id.
std::vector<armies::Entry> joinedArmies(World& world, const Rally& rally) {
    std::vector<armies::Entry> joined;
    for (const std::int64_t armyID : rally.joined())
        if (auto entry = world.ledger<Army>().find(armyID)) joined.push_back(std::move(*entry));
    return joined;
}

}  // namespace

// The record may be missing, and then the army that arrived acts alone. The tile is read afresh
// here, because the city or monster may have gone, gained a shield or changed sides since the
// rally was declared.
void onArrival(World& world, armies::Entry& army) {
    const WorldPoint point = worldPoint(army.record.march().target());
    const auto rally = world.ledger<Rally>().find(army.record.declare_id());
    // The leader's army comes first, and the joined ones follow in the order of the record.
    std::vector<armies::Entry> attackers{army};
    if (rally) {
        // depart gave this phase to the armies that set out with the leader; one in another phase
        // takes no part in the fight.
        for (armies::Entry& joined : joinedArmies(world, rally->record))
            if (joined.record.phase() == PHASE_IN_RALLY) attackers.push_back(std::move(joined));
        forget(world, rally->id, rally->record);
    }

    // A city is fought only if it belongs neither to the leader nor to an ally and has no shield.
    // When no battle is returned, as on an empty tile or before a shielded city, control falls
    // through and all the attackers turn home from the target.
    const tutorial::BlockDataPB there = Atlas(world).contentOf(point);
    if (MapBlockCate{there.cate()} == Block_City) {
        Player defender(world, there.playerid());
        if (!marches::areAllies(world, static_cast<int>(army.owner), there.playerid()) &&
            there.playerid() != army.owner && !marches::isShielded(defender))
            return battles::onCity(world, attackers, there.playerid());
    } else if (MapBlockCate{there.cate()} == Block_Monster) {
        return battles::onMonster(world, attackers, point, there.blockid(), there.progress());
    }
    for (armies::Entry& attacker : attackers)
        armies::turnHome(world, attacker, point);
}

void depart(World& world, std::int64_t declareID) {
    auto rally = world.ledger<Rally>().find(declareID);
    // The departure event stays on the timeline when a rally is cancelled, so it may find no
    // record and must then do nothing. The departed flag keeps a second call from sending the
    // armies out again.
    if (!rally || rally->record.departed()) return;
    auto leader = world.ledger<Army>().find(rally->record.army_id());
    // Without the leader's army there is nothing to march, so those who joined are sent home
    // instead.
    if (!leader) return dissolve(world, declareID);

    Rally& record = rally->record;
    // These entries are read before the list of ids is cleared, as the loop below fills it again.
    // With one army waiting and one still marching, the first is marked PHASE_IN_RALLY and kept,
    // and the second turns back from where it is now.
    std::vector<armies::Entry> gathered = joinedArmies(world, record);
    // The rally keeps only the armies that go with it; those still on their way turn back.
    record.clear_joined();
    for (armies::Entry& joined : gathered) {
        if (joined.record.phase() != PHASE_WAITING) {
            armies::turnHome(world, joined, armies::whereNow(world, joined.record));
            continue;
        }
        joined.record.set_phase(PHASE_IN_RALLY);
        armies::save(world, joined);
        record.add_joined(joined.id);
    }
    record.set_departed(true);
    // The record is stored before the march starts, so that later lookups, such as the one in
    // onArrival, see the flag and the shortened list.
    world.ledger<Rally>().put(*rally);
    // Read again from the ledger, so that the warning lists just the armies that go, in their new
    // phase.
    const std::vector<armies::Entry> alongside = joinedArmies(world, record);
    armies::march(world, *leader, worldPoint(record.from()), worldPoint(record.target()),
                  BattleQueue_Cate::BattleQueue_AllianceBattle);
    // Only a city has an owner to warn; a rally against a monster sets out without a notice.
    const tutorial::BlockDataPB there = Atlas(world).contentOf(worldPoint(record.target()));
    if (MapBlockCate{there.cate()} == Block_City)
        marches::warn(world, *leader, there.playerid(), MessageType::MAIL_EARLYWARN, alongside);
}

// Just the id is taken off the rally's list here, and the army's own record is left as it is. An
// id that is not on the list changes nothing.
void leave(World& world, const armies::Entry& army) {
    auto rally = world.ledger<Rally>().find(army.record.declare_id());
    if (!rally) return;
    auto& joined = *rally->record.mutable_joined();
    joined.erase(std::remove(joined.begin(), joined.end(), army.id), joined.end());
    world.ledger<Rally>().put(*rally);
}

void dissolve(World& world, std::int64_t declareID) {
    const auto rally = world.ledger<Rally>().find(declareID);
    if (!rally) return;
    // The local copy of the record still names the armies after this, so they can be found
    // although the rally is gone.
    forget(world, declareID, rally->record);
    if (const auto leader = world.ledger<Army>().find(rally->record.army_id()))
        armies::disband(world, *leader);
    for (armies::Entry& joined : joinedArmies(world, rally->record)) {
        // An army on its way turns round where it is now, while one that had reached the gathering
        // place starts from there.
        const bool isThere = joined.record.phase() != PHASE_MARCHING;
        armies::turnHome(world, joined,
                         isThere ? worldPoint(rally->record.from()) : armies::whereNow(world, joined.record));
    }
}

// The leader is added apart from the joined armies: a leader with 500 soldiers and joined armies
// of 200 and 300 make 1000.
Amount soldiers(World& world, const Rally& rally) {
    Amount soldiers = 0;
    for (const std::int64_t id : rally.joined())
        if (const auto army = world.ledger<Army>().find(id)) soldiers += armies::soldiers(army->record);
    if (const auto leader = world.ledger<Army>().find(rally.army_id()))
        soldiers += armies::soldiers(leader->record);
    return soldiers;
}

}  // namespace lantern::sandbox::rallies
