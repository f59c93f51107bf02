/*
 * Takes buildings through creation, upgrades and demolition. A new building is added at level 0
 * and then follows the same path as an upgrade, startNextLevel, which either reaches the level at
 * once or starts a job whose subject is the building's id. The queue later calls back through
 * jobKind, and the callbacks find the building again by that subject. The demolishing flag on the
 * building is what tells a demolition from an upgrade when the job ends.
 */
#include "sandbox/city/Construction.h"

#include <algorithm>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/buildingdata/BuildTerms.h"
#include "app/config/buildingdata/CityPlots.h"
#include "app/config/general/Haste.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/SpecialItem.h"
#include "sandbox/Deeds.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/Buildings.h"
#include "sandbox/city/City.h"
#include "sandbox/city/Production.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Power.h"

namespace lantern::sandbox::construction {
namespace {

using Change = tutorial::BuildingDataPB;

// Upgrades and demolitions share this queue, so they count against the same limit.
constexpr QueueType Queue = QueueType::BuildingProQue;

Amount realTime(Player& player, Amount seconds) {
    // The heroes at this post add to the construction bonus that shortens the time.
    const std::vector<IdPair> heroes = city::heroesAt(player, City_Position::Vindicator);
    return hastenedTime(seconds, additions::sum(player, PropertyAdditionID::Construction, heroes));
}

void requireFreeQueue(Player& player) {
    // The limit is worked out at each start, so the extra queue counts while its buff lasts. With
    // a limit of 2, a start passes with one job running and is refused with two.
    const int queues =
        buildQueueCount(buffs::remaining(player, PropertyAdditionID::ExConstructQue).has_value());
    require(std::ssize(jobs::running(player, Queue)) < queues, Err_Building_Queue_Is_Full);
}

Building& idleBuilding(Player& player, IdPair id) {
    Building& building = buildings::get(player, id);
    // Jobs are looked up by building, so a second one for the same building could not be told from
    // the first.
    require(!jobs::find(player, Queue, id), Err_Building_Busy);
    return building;
}

void reachNextLevel(Player& player, Building& building, Change::Operation operation) {
    const int buildID = building.build_id();
    const int lv = building.lv() + 1;
    // Set before the rest, because the push, the city's level, the power and the hooks all have to
    // see the new level.
    building.set_lv(lv);
    buildings::push(player, building, operation);
    if (buildID == Build_Cate::Build_Castle) city::pushState(player);

    goods::give(player, player.lookup<BuildLT>().GetUpgradeReward(buildID, lv));
    power::refresh(player);
    for (const auto& hook : city::hooks(player.world()).onLevelReached)
        hook(player, buildID, lv);
    // The count rises at level 1 alone. Building a farm tells a count of 1 and a level of 1; its
    // upgrade to level 2 tells just a level of 2.
    if (lv == 1) tellDeed(player, {.kind = TaskClass::BUILDING_COUNT, .subject = buildID, .amount = 1});
    tellDeed(player, {.kind = TaskClass::EVENT_LEVEL, .subject = buildID, .amount = lv});
}

void clearPlot(Player& player, const Building& building) {
    // Has to come before the removal, as the message is made from the building and the reference
    // must not be used afterwards. Power is refreshed last so that the building no longer counts.
    buildings::push(player, building, Change::REMOVE);
    buildings::remove(player, buildings::idOf(building));
    power::refresh(player);
}

void startNextLevel(Player& player, Building& building, ProductionMode mode, Change::Operation operation) {
    const auto& buildLT = player.lookup<BuildLT>();
    // Looks up the level aimed at: 1 for a new building, 6 for one at level 5. No entry means that
    // the top is reached.
    const std::optional<Amounts> buildCond = buildLT.GetBuildCond(building.build_id(), building.lv() + 1);
    require(buildCond.has_value(), Err_MaxLv);
    // Prerequisites are merely checked, while the cost is what gets paid.
    const BuildTerms terms = separateBuildCond(*buildCond);
    const auto owned = [&](int itemID) { return static_cast<double>(goods::count(player, itemID)); };
    require(checkPrerequisites(terms.prerequisites, city::figures(player), owned).met, Err_Building_Cond);

    const Amount seconds = realTime(player, buildLT.GetNeedTime(building.build_id(), building.lv() + 1));
    if (mode != ProductionMode::PM_Resources) {
        // The time is part of the price. PM_Instant is passed whatever the mode was, so the modes
        // other than PM_Resources cost the same.
        goods::charge(player, terms.cost, ProductionMode::PM_Instant, seconds);
        reachNextLevel(player, building, operation);
        return;
    }
    goods::take(player, terms.cost, Err_Resource);
    requireFreeQueue(player);
    // The level stays as it is until endJob. The cost is kept with the job for a refund on
    // cancelling.
    jobs::start(player, Queue, seconds,
                {.subject = buildings::idOf(building), .goods = {}, .paid = terms.cost});
    // Pushed after the start, so that the record finds the job and carries its times.
    buildings::push(player, building, operation);
}

void endJob(Player& player, const Job& job) {
    Building& building = buildings::get(player, job.subject);
    if (building.demolishing())
        clearPlot(player, building);
    else
        reachNextLevel(player, building, Change::CHANGE);
}

void cancelJob(Player& player, const Job& job) {
    Building& building = buildings::get(player, job.subject);
    // If the flag stayed, the end of a later upgrade would clear the plot.
    building.clear_demolishing();
    // Level 0 means that the first construction never finished, so nothing is left to keep. A
    // cancelled upgrade from 5 to 6 leaves the building at 5.
    if (building.lv() == 0)
        clearPlot(player, building);
    else
        buildings::push(player, building, Change::CHANGE);

    // Needs the job and not the building, so it can follow the clearing of the plot.
    production::refund(player, job);
}

void showShortenedJob(Player& player, const Job& job) {
    // The end time travels inside the building's record, so a shorter job means sending the
    // building again.
    buildings::push(player, buildings::get(player, job.subject), Change::CHANGE);
}

}  // namespace

IdPair create(Player& player, int buildID, int plot, ProductionMode mode) {
    const auto& buildLT = player.lookup<BuildLT>();
    // Refuses a type for which the table has no levels.
    require(buildLT.GetBuildingMaxLevel(buildID) > 0, Err_Building_Not_Found);
    const IdRange area =
        isInnerCity(buildLT.GetOnlyOne(buildID)) ? CityPlots::innerTags : CityPlots::outerTags;
    // The plot comes from the client and must lie in the part of the city where the type belongs.
    require(area.contains(plot), Err_Bad_Request);
    require(buildings::isPlotFree(player, plot), Err_Building_Tag_Engaged);
    // Asked before the building is added, or it would count itself.
    require(city::figures(player).allowsAnother(buildID), Err_Building_OnlyOne);

    Building& building = buildings::add(player, buildID, plot, 0);
    startNextLevel(player, building, mode, Change::ADD);
    return buildings::idOf(building);
}

void upgrade(Player& player, IdPair id, ProductionMode mode) {
    startNextLevel(player, idleBuilding(player, id), mode, Change::CHANGE);
}

void demolish(Player& player, IdPair id, ProductionMode mode) {
    Building& building = idleBuilding(player, id);
    require(!Build_Cate::isPermanent(id.ObjectID), Err_Bad_Request);
    // Stands before the choice of mode, so running research also blocks a demolition at once.
    if (id.ObjectID == Build_Cate::Build_Institute)
        require(jobs::running(player, QueueType::TechProQue).empty(), Err_Building_Busy);

    if (mode != ProductionMode::PM_Resources) {
        goods::take(player, {{SpecialItem::DEMOLITION, 1}}, Err_Not_Enough);
        clearPlot(player, building);
        return;
    }
    requireFreeQueue(player);
    // Depends on the present level and is shortened by the same bonus as construction.
    const Amount seconds =
        realTime(player, player.lookup<BuildLT>().GetDeconstructTime(id.ObjectID, building.lv()));
    // Set before the push, which shows the state, and read by endJob to clear the plot instead of
    // raising the level.
    building.set_demolishing(true);
    // Nothing was paid, so a cancelled demolition has no cost to return.
    jobs::start(player, Queue, seconds, {.subject = id, .goods = {}, .paid = {}});
    buildings::push(player, building, Change::CHANGE);
}

void finishFree(Player& player, IdPair id) {
    // The client names the building, while the queue wants the job's time id. An upgrade and a
    // demolition are found alike.
    const std::optional<Job> job = jobs::find(player, Queue, id);
    require(job.has_value(), Err_Queue_Not_Found);
    jobs::finishFree(player, job->timeID);
}

jobs::Kind jobKind() {
    return {.onEnd = endJob, .onCancel = cancelJob, .onShorten = showShortenedJob};
}

}  // namespace lantern::sandbox::construction
