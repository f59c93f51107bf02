/*
 * Decides whether the next level of a research can start and what it costs, from the player's
 * research records, the technology table and the shared job rules. IsCanResearchTechnology runs
 * three independent checks, on prerequisites, cost and queue, and firstObstacle reduces them to
 * one state. canStart and IsCanTechnology build on that answer. No state is kept here, so a result
 * describes the moment of the call.
 */
#include "app/logic/research/TechnologyLogic.h"

#include <algorithm>
#include <stdexcept>

#include "app/config/ItemLibClassify.h"
#include "app/config/research/TechnologyLT.h"
#include "app/logic/general/JobRules.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "base/Log.h"

namespace lantern::TechnologyLogic {
namespace {

const ResearchInstituteMgr& academy() {
    return sharedMgr<ResearchInstituteMgr>();
}

// The id itself tells where its level is read: the hero, a building, or for anything else the
// research records. A new kind of prerequisite needs its own branch before the last line, or it is
// looked up as a research.
int levelOf(int prerequisite) {
    if (prerequisite == objectCateID::HERO_LV) return sharedMgr<HeroMgr>().GetMaxHeroLV();
    if (ItemLibClassify::GetCateIDOID(prerequisite) == objectCateID::BUILDING)
        return sharedMgr<CityMgr>().buildingLevel(prerequisite);
    return academy().GetTechnologyLevel(prerequisite);
}

OperateState firstObstacle(const PrepositionCheck& prerequisites, const CondCheck& cost,
                           const QueueCheck& queue) {
    if (prerequisites.state != OperateState::NotCond) return prerequisites.state;
    return cost.met ? queue.state : OperateState::ResourceLack;
}

}  // namespace

ResearchCheck IsCanResearchTechnology(int researchID) {
    const TechnologyItem* item = academy().GetTechnologyItem(researchID);
    if (!item) throw std::logic_error(fmt::format("there is no research {}", researchID));

    const auto& table = lookup<TechnologyLT>();
    const TechnologyRow* next = table.find(researchID, item->lv() + 1);
    // Time and result come from the next level's row, but the conditions of a locked research come
    // from the row of the level it holds. Locked at level 0, it takes its terms from row 0 and its
    // time from row 1; once unlocked, both come from row 1.
    const TechnologyRow* terms = item->UnLock() ? next : table.find(researchID, item->lv());
    if (!next || !terms) {
        ResearchCheck unreachable;
        unreachable.state = OperateState::PrepositionLack;
        return unreachable;
    }

    const PrepositionCheck prerequisites = checkUnlockCond(terms->UnlockCond);
    const CondCheck cost = JobRules::checkCost(terms->ResearchCond);
    const QueueCheck queue = checkQueue();
    const Amount realTime = JobRules::realTime(next->ResearchTime, PropertyAdditionID::ResearchSpeed);
    return {.state = firstObstacle(prerequisites, cost, queue),
            .InstantCraft = JobRules::instantGold(realTime, cost),
            .ResourceCond = cost.record,
            .ResearchTime = next->ResearchTime,
            .RealTime = realTime,
            .Preposition = prerequisites.Preposition,
            .EndTime = queue.EndTime,
            .Result = next->Result};
}

PrepositionCheck checkUnlockCond(const Amounts& conditions) {
    PrepositionCheck check;
    for (const auto& [id, needed] : conditions) {
        // A need of 0 or less neither blocks nor appears in the record.
        if (needed <= 0) continue;
        const CondAmount level{levelOf(id), needed};
        check.Preposition[id] = level;
        // The loop goes on after a failed need, so the record lists all the levels and not just
        // the first that falls short.
        if (!level.isMet()) check.state = OperateState::PrepositionLack;
    }
    return check;
}

QueueCheck checkQueue() {
    const TechnologyItem* running = runningResearch();
    return running ? QueueCheck{OperateState::QueueFull, running->timeInfo()->endtime()} : QueueCheck{};
}

const TechnologyItem* runningResearch() {
    for (const auto& [id, item] : academy().technologylist())
        if (item.hasTimeLeft()) return &item;
    return nullptr;
}

bool canStart(int researchID) {
    const TechnologyItem* item = academy().GetTechnologyItem(researchID);
    // The unlock test cannot be left to the check: a locked research whose unlock terms are met
    // also comes out as NotCond. Testing the item first keeps an unknown id from reaching the
    // throw.
    return item && item->UnLock() && IsCanResearchTechnology(researchID).state == OperateState::NotCond;
}

int GetTechnologyCate(int researchID) {
    return ItemLibClassify::GetCateIDOID(researchID);
}

bool IsCanTechnology() {
    return std::ranges::any_of(academy().technologylist(),
                               [](const auto& entry) { return canStart(entry.first); });
}

bool IsCanCancleResearch(const TechnologyItem& technology) {
    if (technology.state() != TechnologyState::TechIdle) return true;
    logInfo("research {} is not running", technology.ObjectID());
    return false;
}

}  // namespace lantern::TechnologyLogic
