/*
 * Holds a garrison as two maps of counts, idle and injured, and derives the rest: patients from
 * the running cure jobs, armies and guests from what other families describe. Every change of a
 * count goes through add, which checks it, unlocks the kind and pushes the city's record once at
 * the end. The idle map has a second duty, as a kind's presence there, even at 0, marks it as
 * unlocked.
 */
#include "sandbox/troop/Troops.h"

#include "app/config/general/GeneralLogic.h"
#include "app/config/troop/TroopLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Troop.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/troop/Garrison.pb.h"

namespace lantern::sandbox::troops {
namespace {

using Counts = google::protobuf::Map<int, std::int64_t>;

// Leaves out the kinds at 0, which stand in the idle map as marks of unlocking and would otherwise
// look like troops.
Amounts present(const Counts& counts) {
    Amounts amounts;
    for (const auto& [kind, count] : counts)
        if (count > 0) amounts[kind] = count;
    return amounts;
}

void add(Player& player, Counts& counts, const Amounts& changes) {
    for (const auto& [kind, change] : changes) {
        // A kind missing from the troop table is refused before it can get an entry.
        require(player.lookup<TroopLT>().Troops().contains(kind), Err_Bad_Request);
        // Applies to the wounded too: gaining one opens the kind among the idle, where its healed
        // troops will go.
        unlock(player, kind);
        counts[kind] = checkedSum(counts[kind], change);
        // Judged on the sum, so a loss may use up a count exactly: 20 less 20 passes, 20 less 30
        // is refused.
        require(counts[kind] >= 0, Err_Troop_Not_Enough);
    }
    // After the loop, so a change of many kinds sends one record.
    push(player);
}

void addRecord(tutorial::CityDataPB& city, TroopState state, const Amounts& counts) {
    tutorial::TroopDataPB& record = *city.add_troopdata();
    record.set_state(static_cast<int>(state));
    *record.mutable_troop() = toPairs(counts);
}

/// The part of the city's record that other families fill: troops, armies and reinforcements.
tutorial::CityDataPB forces(Player& player) {
    // This file's own describe is reached through the hooks as well, once the troop family has
    // registered it.
    tutorial::CityDataPB record;
    for (const auto& describe : city::hooks(player.world()).describe)
        describe(player, record);
    return record;
}

/// Only the armies out of the city and the guests in its embassy, which the kingdom asks for at every turn
/// of a clock: the rest of the record costs far more and counts for nothing here.
tutorial::CityDataPB armiesAndGuests(Player& player) {
    tutorial::CityDataPB record;
    for (const auto& describe : city::hooks(player.world()).describeArmies)
        describe(player, record);
    return record;
}

/// Those at home and those out with the armies of `record`, the wounded left out.
Amounts fitIn(Player& player, const tutorial::CityDataPB& record) {
    // With 1000 idle and an army of 300 fit and 50 wounded, the sum is 1300. Troops being healed
    // are in neither part.
    Amounts sum = idle(player);
    for (const tutorial::ArmyInfoPB& army : record.armylist())
        for (const tutorial::TroopDataPB& body : army.troopdata())
            if (!isWounded(static_cast<TroopState>(body.state())))
                sum = GeneralLogic::MergeCond(sum, toAmounts(body.troop()));
    return sum;
}

}  // namespace

Amounts idle(Player& player) {
    return present(player.read<Garrison>().idle());
}

Amounts injured(Player& player) {
    return present(player.read<Garrison>().injured());
}

Amounts curing(Player& player) {
    // Several cures may run, and the same kind may be in more than one, so the counts are added
    // up.
    Amounts patients;
    for (const Job& job : jobs::running(player, QueueType::CureProQue))
        patients = GeneralLogic::MergeCond(patients, job.goods);
    return patients;
}

bool isUnlocked(Player& player, int kind) {
    // Asks for the key, not the count. An entry must therefore stay when its troops are gone, or
    // the kind would lock again.
    return player.read<Garrison>().idle().contains(kind);
}

void unlock(Player& player, int kind) {
    // Returning here keeps the store's announcement below to the first time a kind is opened.
    if (isUnlocked(player, kind)) return;
    player.state<Garrison>().mutable_idle()->insert({kind, 0});

    tutorial::StoreItemPB record;
    *record.mutable_objectid() = toMessage({kind});
    goods::announceAdded(player, record);
}

void addIdle(Player& player, const Amounts& changes) {
    add(player, *player.state<Garrison>().mutable_idle(), changes);
}

void addInjured(Player& player, const Amounts& changes) {
    add(player, *player.state<Garrison>().mutable_injured(), changes);
}

Amounts fit(Player& player) {
    return fitIn(player, armiesAndGuests(player));
}

Amount upkeep(Player& player, double reduction) {
    // Fetched once and used for both the armies and the guests, since gathering it runs every
    // hook.
    const tutorial::CityDataPB record = armiesAndGuests(player);
    Amounts mouths = fitIn(player, record);
    // Reinforcements still on the road are not fed by this city; they count from their arrival.
    for (const tutorial::EmbassyDetailPB& guest : record.embassydata().embassydetaillist())
        if (guest.isarrived()) mouths = GeneralLogic::MergeCond(mouths, toAmounts(guest.trooplist()));
    // The reduction is applied to the total, not kind by kind, so rounding cannot add up over the
    // kinds.
    return reducedUpkeep(player.lookup<TroopLT>().total(mouths, &TroopRow::Upkeep), reduction);
}

Amount upkeep(Player& player) {
    // The heroes seated as Aediles are passed along so that their additions count towards the
    // reduction.
    const std::vector<IdPair> aediles = city::heroesAt(player, City_Position::Aediles);
    return upkeep(player, additions::sum(player, PropertyAdditionID::ReduceUpKeep, aediles));
}

// Adds all three records even when one is empty, so a client can tell that a state has dropped to
// none.
void describe(Player& player, tutorial::CityDataPB& city) {
    addRecord(city, TroopState::Troop_Idle, idle(player));
    addRecord(city, TroopState::Troop_Injured, injured(player));
    addRecord(city, TroopState::Troop_Cure, curing(player));
}

void push(Player& player) {
    // The counts are changed by now, so an absent player misses just the message, and the costly
    // record is not built for nobody.
    if (!player.isHere()) return;
    tutorial::CityDataPB centre = forces(player);
    *centre.mutable_cityid() = toMessage(city::id(player));
    player.push(STC_UPDATE_TROOP_CENTER, centre);
}

}  // namespace lantern::sandbox::troops
