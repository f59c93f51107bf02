/*
 * Works out what can be trained, at what price and in what number, and sums up the troops the
 * player has. The training check combines the troop table's costs, the shared job rules and the
 * state of the current city's queue. The size limits follow a chain: CanSoldiersMade asks
 * GetCanProductMaxSize, which narrows the capacity from GetCanProductMaxSizeWithoutRes by the
 * stock. The remaining functions read the manager's troop list and the table to build rows, lists
 * or a march.
 */
#include "app/logic/troop/BarracksLogic.h"

#include <algorithm>
#include <stdexcept>

#include "app/config/ItemLibClassify.h"
#include "app/config/buildingdata/BuildLT.h"
#include "app/logic/general/JobRules.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troop/BarracksMgr.h"

namespace lantern::BarracksLogic {
namespace {

const BarracksMgr& barracks() {
    return sharedMgr<BarracksMgr>();
}

// Throws in place of returning null, so callers can use the row without a test.
const TroopRow& rowOf(int kind) {
    const TroopRow* row = lookup<TroopLT>().find(kind);
    if (!row) throw std::logic_error("此兵种不存在！");
    return *row;
}

}  // namespace

TrainingCheck IsCanProductTroop(int kind, Amount count) {
    const TroopCond cond = lookup<TroopLT>().condOf({{rowOf(kind).TroopsID, count}});
    const CondCheck cost = JobRules::checkCost(cond.RecruitCond);
    const Amount seconds = JobRules::realTime(cond.RecruitTime, speedAdditionOf(kind));
    // The cost is judged first, and the queue is looked at when the cost is met. The other fields
    // are filled in either case.
    return {.state = cost.met ? checkQueue(ItemLibClassify::GetCateIDOID(kind)) : OperateState::ResourceLack,
            .InstantCraft = JobRules::instantGold(seconds, cost),
            .ResourceCond = cost.record,
            .RecruitTime = seconds};
}

OperateState checkQueue(int category) {
    // Traps and troops have separate queues, so one can be busy while the other is open. Any
    // category other than TRAP_ARMY is answered from the troop queue.
    const TroopQueue& queue =
        category == objectCateID::TRAP_ARMY ? barracks().trapProductList() : barracks().productList();
    return queue.isBusy(sharedMgr<CityMgr>().GetCurrentCityID()) ? OperateState::QueueFull
                                                                 : OperateState::NotCond;
}

Amount GetCanProductMaxSize(int kind, std::optional<Amount> limit) {
    const Amount capacity = GetCanProductMaxSizeWithoutRes(kind, limit);
    // When affordableCount has no value, the capacity alone decides. A capacity of 500 with stock
    // for 320 gives 320.
    return std::min(capacity, JobRules::affordableCount(rowOf(kind).RecruitCond).value_or(capacity));
}

Amount GetCanProductMaxSizeWithoutRes(int /*kind*/, std::optional<Amount> limit) {
    // A given limit replaces the barracks' capacity outright and is not capped by it. Without a
    // limit and without a current city the answer is 0.
    if (limit) return *limit;
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    return city ? city->GetMarchSize(Build_Cate::Build_Barrack) : 0;
}

bool CanSoldiersMade() {
    bool anyUnlocked = false;
    for (const auto& [kind, item] : barracks().trooplist()) {
        if (!item.UnLock()) continue;
        // One unlocked kind that can be made settles the answer. False therefore means that some
        // kind is unlocked and none of the unlocked ones can be made.
        if (GetCanProductMaxSize(kind) > 0) return true;
        anyUnlocked = true;
    }
    return !anyUnlocked;
}

Rates GetBarrackPercentageList() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    if (!city) return {};

    Rates sum;
    for (const auto& [id, building] : city->BuildingList()) {
        if (id.ObjectID != Build_Cate::Build_Barrack) continue;
        const Rates benefits = lookup<BuildLT>().GetBenefits(id.ObjectID, building.lv()).value_or(Rates{});
        // Each barracks adds the benefits of its own level: two that give 0.10 and 0.05 of one
        // property yield 0.15.
        for (const auto& [propertyID, share] : benefits)
            sum[propertyID] += share;
    }
    return sum;
}

TroopInhibitInfo GetTroopInhibitInfo(int kind) {
    const TroopRow& row = rowOf(kind);
    TroopInhibitInfo info;
    info.UpKeep = row.Upkeep;
    info.Cate = row.Cate;
    for (const auto& [type, factor] : row.Inhibit) {
        // A factor of exactly 1 is neutral and puts the class in neither list.
        if (factor > 1) info.Advantaged.push_back(static_cast<TroopType>(type));
        if (factor < 1) info.Disadvantaged.push_back(static_cast<TroopType>(type));
    }
    return info;
}

std::vector<TroopUpkeepRow> GetTroopTotalCountAndUpkeep() {
    const double reduction = barracks().GetReduceUpKeepPercentage();
    std::vector<TroopUpkeepRow> rows;
    for (const auto& [kind, item] : barracks().trooplist()) {
        const Amount idle = item.stateCount(TroopState::Troop_Idle);
        // The reduction is applied to each kind's own upkeep, and idle troops alone are counted.
        rows.push_back({kind, idle, reducedUpkeep(idle * rowOf(kind).Upkeep, reduction)});
    }
    return rows;
}

// Uses countOutsideCure and not the idle count, so the numbers of a kind can differ from those in
// the upkeep rows.
std::vector<TroopLoadRow> GetTroopTotalCountAndLoad() {
    std::vector<TroopLoadRow> rows;
    for (const auto& [kind, item] : barracks().trooplist())
        rows.push_back({kind, item.countOutsideCure(), item.countOutsideCure() * rowOf(kind).Load});
    return rows;
}

Amounts largestArmy(Amount limit) {
    const std::map<int, TroopItem>& kinds = barracks().trooplist();
    Amounts army;
    // The map ascends by id, so walking it backwards takes the highest kinds first. With a limit
    // of 100, 60 idle of the top kind and 70 of the next, the army is 60 and 40. A limit of 0 or
    // less gives an empty army.
    for (auto kind = kinds.rbegin(); kind != kinds.rend() && limit > 0; ++kind) {
        const Amount taken = std::min(limit, barracks().GetIdleTroopCount(kind->first));
        // Keeps empty kinds out of the army, and keeps a negative count from raising the remaining
        // limit.
        if (taken <= 0) continue;
        army[kind->first] = taken;
        limit -= taken;
    }
    return army;
}

Amount GetTroopLoad(Amount limit) {
    return lookup<TroopLT>().total(largestArmy(limit), &TroopRow::Load);
}

// The result points to the items themselves; the caller does not own them.
std::vector<const TroopItem*> GetTrapTroopList() {
    std::vector<const TroopItem*> traps;
    for (const auto& [kind, item] : barracks().trooplist(objectCateID::TRAP_ARMY))
        traps.push_back(&item);
    return traps;
}

}  // namespace lantern::BarracksLogic
