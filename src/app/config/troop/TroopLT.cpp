/*
 * Indexes the troop table by id and sums costs, times and other figures over whole armies. Lookups
 * go through find, which logs an unknown id and returns null, so the sums skip that kind instead
 * of failing. The index holds pointers to the table's rows, which must stay in place as long as it
 * is used.
 */
#include "app/config/troop/TroopLT.h"

#include "app/config/ItemLibClassify.h"
#include "app/constant/PropertyAdditionID.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

constexpr double curesPerRecruitTime = 3;

void addTimes(Amounts& sum, const Amounts& cost, std::int64_t count) {
    for (const auto& [resource, amount] : cost)
        sum[resource] += amount * count;
}

}  // namespace

// A third of the training time: 100 seconds of training give 33.3 of healing.
double TroopCond::cureTime() const {
    return static_cast<double>(RecruitTime) / curesPerRecruitTime;
}

TroopLT::TroopLT(const Tables& tables) {
    for (const TroopRow& row : tables.rows<TroopRow>("L_Troops")) {
        // Of a repeated id the later row counts, though ids_ would list the id twice.
        troops_[row.TroopsID] = &row;
        ids_.push_back(row.TroopsID);
    }
}

const TroopRow* TroopLT::find(int troopID) const {
    const TroopRow* row = findRow(troops_, troopID);
    if (!row) logInfo("兵种ID不存在troopID={}", troopID);
    return row;
}

TroopCond TroopLT::condOf(const Amounts& troops) const {
    TroopCond sum;
    for (const auto& [kind, count] : troops) {
        const TroopRow* row = find(kind);
        if (!row) continue;
        addTimes(sum.RecruitCond, row->RecruitCond, count);
        addTimes(sum.CureCond, row->CureCond, count);
        sum.RecruitTime += row->RecruitTime * count;
    }
    return sum;
}

std::int64_t TroopLT::total(const Amounts& troops, int TroopRow::*figure) const {
    std::int64_t sum = 0;
    for (const auto& [kind, count] : troops)
        sum += columnOf(find(kind), figure).value_or(0) * count;
    return sum;
}

bool isTrap(int kind) {
    return ItemLibClassify::GetCateIDOID(kind) == objectCateID::TRAP_ARMY;
}

int speedAdditionOf(int kind) {
    return isTrap(kind) ? PropertyAdditionID::TrapBuildSpeed : PropertyAdditionID::TrainSpeed;
}

// Rounded up: 101 food with 0.25 taken off is 75.75, so 76.
std::int64_t reducedUpkeep(std::int64_t upkeep, double reduction) {
    return ceilToAmount(static_cast<double>(upkeep) * (1 - reduction));
}

}  // namespace lantern
