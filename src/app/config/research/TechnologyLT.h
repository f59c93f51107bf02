#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"

namespace lantern {

/// One level of a research. Level 0 only says what unlocks the research: those are the lines of its tree.
struct TechnologyRow {
    int Index = 0;
    int Lv = 0;
    Amounts UnlockCond;  ///< Building type, research or `HERO_LV` → level.
    Amounts ResearchCond;
    int ResearchTime = 0;
    Rates Result;  ///< The whole bonus at this level, not the step from the one below.
    Amounts InstantCraft;
    int Cate = 0;

    LANTERN_COLUMNS(Index, Lv, UnlockCond, ResearchCond, ResearchTime, Result, InstantCraft, Cate)
};

/// Every research at every level. A getter logs a level without a row and gives no value.
class TechnologyLT {
public:
    explicit TechnologyLT(const Tables& tables);

    /// Category → research → level → row.
    const std::map<int, NestedIndex<TechnologyRow>>& Technology() const { return technology_; }
    /// Every research that has a first level, in table order.
    const std::vector<int>& TechnologyIDList() const { return ids_; }
    /// Looks in the category that the id belongs to. Null, and no log line, when there is no such level.
    const TechnologyRow* find(int researchID, int level) const;

    std::optional<Amounts> GetUnlockCond(int category, int researchID, int level) const;
    std::optional<Amounts> GetResearchCond(int category, int researchID, int level) const;
    std::optional<int> GetResearchTime(int category, int researchID, int level) const;
    std::optional<Rates> GetResult(int category, int researchID, int level) const;
    std::optional<Amounts> GetInstantCraft(int category, int researchID, int level) const;
    /// 0 for an unknown research.
    int GetTechnologyMaxLevel(int researchID) const;

    /// What holding a research at `level` adds to a property.
    double bonus(int researchID, int level, int propertyID) const;
    /// Whether some level of the research adds to one of the properties.
    bool mayAdd(int researchID, std::span<const int> propertyIDs) const;

private:
    const TechnologyRow* findIn(int category, int researchID, int level) const;
    const TechnologyRow* findOrLog(int category, int researchID, int level) const;

    std::map<int, NestedIndex<TechnologyRow>> technology_;
    std::vector<int> ids_;
    /// Research → the properties that some level of it adds to.
    std::map<int, std::set<int>> added_;
};

}  // namespace lantern
