/*
 * Works out what the current city may build or upgrade, at what cost and time, and what its
 * buildings yield. IsCanUpgradeBuilding is the centre: it gathers the prerequisites, cost and
 * queue checks into one result, on which the creation checks rest. Figures come from the BuildLT
 * tables combined with the city's state, and the code copes with there being no current city.
 */
#include "app/logic/city/BuildingLogic.h"

#include <algorithm>

#include "app/logic/ErrHandle.h"
#include "app/logic/general/JobRules.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"

namespace lantern::BuildingLogic {
namespace {

const CityItem* currentCity() {
    return sharedMgr<CityMgr>().GetCurrentCityItem();
}

CityFigures cityFigures() {
    const CityItem* city = currentCity();
    // Without a city the figures rest on the tables alone, so callers need no null check.
    return city ? city->figures() : CityFigures(lookup<BuildLT>());
}

const BuildingItem* findBuilding(IdPair id) {
    const CityItem* city = currentCity();
    // Membership is tested first, so GetBuilding is asked only for an id in the list.
    return city && city->BuildingList().contains(id) ? city->GetBuilding(id) : nullptr;
}

// The order decides what the player is told: missing prerequisites hide a lack of resources, which
// in turn hides a full queue.
OperateState firstObstacle(const CondCheck& prerequisites, const CondCheck& cost, const QueueCheck& queue) {
    if (!prerequisites.met) return OperateState::PrepositionLack;
    return cost.met ? queue.state : OperateState::ResourceLack;
}

}  // namespace

UpgradeCond IsCanUpgradeBuilding(IdPair building) {
    const auto& buildLT = lookup<BuildLT>();
    const int buildID = building.ObjectID;
    const BuildingItem* held = findBuilding(building);
    // A building that is not held counts as level 0, so the same code prices a new one as a step
    // to level 1. One at level 4 is checked against the terms of level 5.
    const int lv = held ? held->lv() : 0;

    // A level without terms in the table yields an empty set, so it adds neither prerequisites nor
    // cost.
    const BuildTerms terms = separateBuildCond(buildLT.GetBuildCond(buildID, lv + 1).value_or(Amounts{}));
    const CondCheck prerequisites = checkBuildingCond(terms.prerequisites);
    const CondCheck cost = JobRules::checkCost(terms.cost);
    const QueueCheck queue = checkQueue();
    const Amount originalTime = buildLT.GetNeedTime(buildID, lv + 1);
    const Amount realTime = GetRealTime(originalTime);

    return {.state = firstObstacle(prerequisites, cost, queue),
            .InstantCraft = {{objectCateID::GOLD, JobRules::instantGold(realTime, cost)}},
            .ResourceCond = cost.record,
            .Preposition = prerequisites.record,
            .OriginalTime = originalTime,
            .RealTime = realTime,
            .EndTime = queue.EndTime,
            .Reward = GetBuildingUpgradeReward(buildID, lv),
            .Count = queue.Count};
}

bool IsCanCreateBuilding(int buildID) {
    // NotCond is the state for "no obstacle"; checkQueue returns it while there is room.
    return checkOnlyOne(buildID) && IsCanUpgradeBuilding({buildID}).state == OperateState::NotCond;
}

std::vector<BuildChoice> GetCreateBuildingList(bool isInner) {
    const auto& buildLT = lookup<BuildLT>();
    std::vector<BuildChoice> choices;
    for (const int buildID : buildLT.GetBuildIDList())
        if (isInnerCity(buildLT.GetOnlyOne(buildID)) == isInner && checkOnlyOne(buildID))
            choices.push_back({buildID, IsCanCreateBuilding(buildID)});
    // Buildings that can be made now move to the front, and both groups keep the table's order: A
    // no, B yes, C no, D yes becomes B, D, A, C.
    std::ranges::stable_partition(choices, &BuildChoice::isCanCreate);
    return choices;
}

Amount GetRealTime(Amount seconds) {
    return JobRules::realTime(seconds, PropertyAdditionID::Construction);
}

Amounts GetBuildingUpgradeReward(int buildID, int lv) {
    const auto& buildLT = lookup<BuildLT>();
    Amounts reward = buildLT.GetUpgradeReward(buildID, lv + 1);
    // Adds the gain in power only if the table's reward has no POWER entry of its own. With 120 at
    // level 4 and 150 at level 5, the gain is 30.
    reward.try_emplace(objectCateID::POWER,
                       buildLT.GetPower(buildID, lv + 1) - buildLT.GetPower(buildID, lv));
    return reward;
}

bool checkOnlyOne(int buildID) {
    return cityFigures().allowsAnother(buildID);
}

CondCheck checkBuildingCond(const Amounts& prerequisites) {
    return checkPrerequisites(prerequisites, cityFigures(),
                              [](int itemID) { return sharedMgr<BagMgr>().GetCountByOID(itemID); });
}

QueueCheck checkQueue() {
    const int count =
        buildQueueCount(sharedMgr<BuffMgr>().GetBuff(PropertyAdditionID::ExConstructQue) != nullptr);
    const std::vector<QueueJob> jobs = sharedMgr<CityMgr>().queueJobs(QueueType::BuildingProQue);
    // With a count of 2, one running job leaves room, while two fill the queue and the earlier end
    // is returned. The dereference below relies on a count of at least 1, so that a full queue has
    // a job in it.
    if (std::ssize(jobs) < count) return {OperateState::NotCond, std::nullopt, count};

    // Date-time texts sort as their times do.
    const auto first =
        std::ranges::min_element(jobs, {}, [](const QueueJob& job) { return job.timeInfo->endtime(); });
    return {OperateState::QueueFull, first->timeInfo->endtime(), count};
}

FarmInfo GetFarmInfo(IdPair building) {
    const BuildingItem* held = findBuilding(building);
    if (!held) return {};
    const int buildID = building.ObjectID;
    const CityFigures figures = cityFigures();
    // The building was found in the current city, so the city cannot be null here.
    const double addition = currentCity()->productionAddition(buildID);
    return {.Capacity = figures.capacity(buildID),
            .OutPut = floorToAmount(lookup<BuildLT>().hourlyOutput(buildID, held->lv()) * (1 + addition)),
            .TotalOutPut = figures.hourlyOutput(buildID, addition),
            .UpKeep = sharedMgr<BarracksMgr>().GetTroopUpKeep()};
}

ResourceInfo GetResourceInfo(int resourceID) {
    const int buildID = ResourceToBuild(resourceID);
    const CityItem* city = currentCity();
    const CityFigures figures = cityFigures();
    return {.TotalCapacity = figures.capacity(buildID),
            .TotalOutPut = figures.hourlyOutput(buildID, city ? city->productionAddition(buildID) : 0),
            .TotalOwn = sharedMgr<PlayerMgr>().GetGoodsCount(resourceID)};
}

// True means full, and the player has then already been told by a tip, so the caller need only
// stop.
bool CheckResourceCapacity(int resourceID) {
    // Gold and resources that no building yields are never reported as full.
    if (resourceID == objectCateID::GOLD || ResourceToBuild(resourceID) == Build_Cate::Build_Err)
        return false;
    const ResourceInfo info = GetResourceInfo(resourceID);
    // Reaching the capacity exactly already counts as full: 5000 owned of 5000 shows the tip, 4999
    // does not.
    if (info.TotalOwn < info.TotalCapacity) return false;

    const std::string name = objectName(resourceID);
    ErrHandle::PopupTip({.content = i18n("tip_error_capacity_isfull", {{"name", name}})});
    return true;
}

GoldOreData GetGoldOreData(int privateID) {
    constexpr int goldMine = Build_Cate::Build_Gold;
    const BuildingItem* mine = findBuilding({goldMine, privateID});
    if (!mine) return {};
    return {.curGold = mine->GetResource(objectCateID::GOLD),
            .goldhour = floorToAmount(lookup<BuildLT>().hourlyOutput(goldMine, mine->lv())),
            .limit = lookup<BuildLT>().GetCapacity(goldMine, mine->lv())};
}

std::optional<int> GetBuildingPrivateID(int buildID) {
    const CityItem* city = currentCity();
    // Existence is checked first, so GetBuildingLevel is asked only about a type that the city
    // has.
    if (!city || !city->IsBuildingExist(buildID)) return std::nullopt;
    return city->GetBuildingLevel(buildID).id.PrivateID;
}

}  // namespace lantern::BuildingLogic
