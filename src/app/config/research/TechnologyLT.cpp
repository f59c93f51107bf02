/*
 * Indexes the research table in one pass by category, research and level, and answers each query
 * from that index without going back to the table. Getters that are given a category use it as it
 * stands, while find() and bonus() work it out from the research id. A missing level is logged by
 * the getters but passes silently through find(), bonus() and mayAdd().
 */
#include "app/config/research/TechnologyLT.h"

#include <algorithm>

#include "app/config/ItemLibClassify.h"
#include "base/Log.h"

namespace lantern {

TechnologyLT::TechnologyLT(const Tables& tables) {
    for (const TechnologyRow& row : tables.rows<TechnologyRow>("L_Technology")) {
        // Taking the id from the first level alone lists a research once however many levels it
        // has, and leaves out one that has only level 0.
        if (row.Lv == 1) ids_.push_back(row.Index);
        // The index keeps pointers to the rows, so the tables must outlive this object. A later
        // row with the same category, research and level replaces the earlier one.
        technology_[row.Cate][row.Index][row.Lv] = &row;
        for (const auto& [propertyID, value] : row.Result)
            added_[row.Index].insert(propertyID);
    }
}

const TechnologyRow* TechnologyLT::find(int researchID, int level) const {
    // Finds a row only if its Cate column equals the category computed from the id.
    return findIn(ItemLibClassify::GetCateIDOID(researchID), researchID, level);
}

std::optional<Amounts> TechnologyLT::GetUnlockCond(int category, int researchID, int level) const {
    // Looks the row up directly instead of through findOrLog() because the log line here speaks of
    // an unlock entry, not of a research.
    const TechnologyRow* row = findIn(category, researchID, level);
    if (!row) logInfo("解锁项cate={},oid={},lv={}不存在!", category, researchID, level);
    return columnOf(row, &TechnologyRow::UnlockCond);
}

std::optional<Amounts> TechnologyLT::GetResearchCond(int category, int researchID, int level) const {
    return columnOf(findOrLog(category, researchID, level), &TechnologyRow::ResearchCond);
}

std::optional<int> TechnologyLT::GetResearchTime(int category, int researchID, int level) const {
    return columnOf(findOrLog(category, researchID, level), &TechnologyRow::ResearchTime);
}

std::optional<Rates> TechnologyLT::GetResult(int category, int researchID, int level) const {
    return columnOf(findOrLog(category, researchID, level), &TechnologyRow::Result);
}

std::optional<Amounts> TechnologyLT::GetInstantCraft(int category, int researchID, int level) const {
    return columnOf(findOrLog(category, researchID, level), &TechnologyRow::InstantCraft);
}

int TechnologyLT::GetTechnologyMaxLevel(int researchID) const {
    int highest = 0;
    // The id's category is not computed here; every category is searched. The constructor creates
    // a level map only while storing a row in it, so the map is not empty and its last key is the
    // highest level. A research with only level 0 gives 0, just like an unknown one.
    for (const auto& [category, researches] : technology_) {
        if (const auto levels = researches.find(researchID); levels != researches.end())
            highest = std::max(highest, levels->second.rbegin()->first);
    }
    return highest;
}

// Reads one row and does not sum the levels below: if level 2 holds 0.10 and level 3 holds 0.15,
// level 3 gives 0.15. A missing level and a property that the row lacks both give 0.
double TechnologyLT::bonus(int researchID, int level, int propertyID) const {
    const TechnologyRow* row = find(researchID, level);
    if (!row) return 0;
    const auto result = row->Result.find(propertyID);
    return result == row->Result.end() ? 0 : result->second;
}

// Uses the sets gathered at construction, so the answer covers all levels at once. An empty list
// of properties gives false.
bool TechnologyLT::mayAdd(int researchID, std::span<const int> propertyIDs) const {
    const auto known = added_.find(researchID);
    return known != added_.end() && std::ranges::any_of(propertyIDs, [&](int propertyID) {
               return known->second.contains(propertyID);
           });
}

const TechnologyRow* TechnologyLT::findIn(int category, int researchID, int level) const {
    const auto researches = technology_.find(category);
    return researches == technology_.end() ? nullptr : findRow(researches->second, researchID, level);
}

const TechnologyRow* TechnologyLT::findOrLog(int category, int researchID, int level) const {
    const TechnologyRow* row = findIn(category, researchID, level);
    if (!row) logInfo("研究项cate={},oid={},lv={}不存在!", category, researchID, level);
    return row;
}

}  // namespace lantern
