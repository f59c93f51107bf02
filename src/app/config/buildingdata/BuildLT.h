#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"
#include "base/Numbers.h"

namespace lantern {

/// Where a building type stands, and whether a city may have several.
enum class OnlyOne {
    InnerCityOne = 0,
    InnerCityMore = 1,
    ExterCityOne = 2,
    ExterCityMore = 3,
};

constexpr bool isInnerCity(OnlyOne placement) {
    return placement == OnlyOne::InnerCityOne || placement == OnlyOne::InnerCityMore;
}

constexpr bool allowsSeveral(OnlyOne placement) {
    return placement == OnlyOne::InnerCityMore || placement == OnlyOne::ExterCityMore;
}

/// One level of one building type: what it takes to reach, what that grants, and what it gives while it
/// stands.
struct BuildRow {
    int BuildID = 0;
    lantern::OnlyOne OnlyOne{};
    int Lv = 0;
    std::optional<Amounts> InstantCraft;
    std::optional<Amounts> BuildCond;
    std::optional<Amount> NeedTime;
    std::optional<Amount> DeconstructTime;
    std::optional<Amount> Power;
    std::optional<Amounts> UpgradeReward;
    std::optional<Rates> Benefits;

    // The columns of some types only.
    std::optional<Amount> MarchSize;
    std::optional<Amounts> ProductReward;
    std::optional<Amount> ProductTime;
    std::optional<Amount> Capacity;
    std::optional<int> CapturedCount;
    std::optional<Amount> CapturedTime;
    std::optional<Amount> ExecutedReduction;
    std::optional<int> CapturedMaxLv;
    std::optional<Amounts> ResourceAmount;
    std::optional<double> InheritExp;
    std::optional<Rates> ExecuteBuff;
    std::optional<Amount> BuffTime;
    std::optional<Amount> HelpCapacity;
    std::optional<double> Tax;

    LANTERN_COLUMNS(BuildID, OnlyOne, Lv, InstantCraft, BuildCond, NeedTime, DeconstructTime, Power,
                    UpgradeReward, Benefits, MarchSize, ProductReward, ProductTime, Capacity, CapturedCount,
                    CapturedTime, ExecutedReduction, CapturedMaxLv, ResourceAmount, InheritExp, ExecuteBuff,
                    BuffTime, HelpCapacity, Tax)
};

/// The picture set that a building, or a city on the world map, has at a level.
struct BuildModelRow {
    int BuildID = 0;
    int Lv = 0;
    std::string ModelID;

    LANTERN_COLUMNS(BuildID, Lv, ModelID)
};

/// Answers for a building type at a level. Level 0, a first construction still running, has no row: its
/// figures read as 0 and its lists as empty, so sums over a city need not leave it out.
class BuildLT {
public:
    /// The model table's id for a player's city on the world map.
    static constexpr int WorldCityID = 30000;

    explicit BuildLT(const Tables& tables);

    /// Null for a level without a row, and with a warning for an unknown type.
    const BuildRow* GetBaseInfo(int buildID, int lv) const;
    /// The types in the order of the new-building lists.
    const std::vector<int>& GetBuildIDList() const { return buildIDs_; }
    int GetBuildingMaxLevel(int buildID) const;
    std::optional<std::string> GetModelID(int buildID, int lv) const;

    OnlyOne GetOnlyOne(int buildID, int lv = 1) const;
    Amounts GetInstantCraft(int buildID, int lv) const;
    /// Resources to pay, items to hold and building levels to have reached; nothing for a level without a
    /// row.
    std::optional<Amounts> GetBuildCond(int buildID, int lv) const;
    Amount GetNeedTime(int buildID, int lv) const;
    Amount GetDeconstructTime(int buildID, int lv = 1) const;
    Amount GetPower(int buildID, int lv) const;
    Amounts GetUpgradeReward(int buildID, int lv) const;
    std::optional<Rates> GetBenefits(int buildID, int lv) const;
    /// False only for a known type none of whose levels benefits the property.
    bool mayBenefit(int buildID, int propertyID) const;
    /// The troops of a march, a training batch, a hospital or an embassy, or the traps of the wall.
    Amount GetMarchSize(int buildID, int lv) const;
    Amounts GetProductReward(int buildID, int lv) const;
    Amount GetProductTime(int buildID, int lv) const;
    Amount GetCapacity(int buildID, int lv) const;
    /// What the building makes in an hour, before additions.
    double hourlyOutput(int buildID, int lv) const;

    // Each of these belongs to one type. Asked for another, it warns and gives nothing.
    std::optional<int> GetCapturedCount(int buildID, int lv) const;
    std::optional<Amount> GetCapturedTime(int buildID, int lv) const;
    std::optional<Amount> GetExecutedReduction(int buildID, int lv) const;
    std::optional<int> GetCapturedMaxLv(int buildID, int lv) const;
    std::optional<Amounts> GetResourceAmount(int buildID, int lv) const;
    /// 0 for a level without a row: a city without the building keeps nothing.
    std::optional<double> GetInheritExp(int buildID, int lv) const;
    std::optional<Rates> GetExecuteBuff(int buildID, int lv) const;
    std::optional<Amount> GetBuffTime(int buildID, int lv) const;
    std::optional<Amount> GetHelpCapacity(int buildID, int lv) const;
    std::optional<double> GetTax(int buildID, int lv) const;

private:
    template <class Field>
    Field columnOrZero(int buildID, int lv, std::optional<Field> BuildRow::*column) const;

    std::vector<int> buildIDs_;
    NestedIndex<BuildRow> BuildList_;
    NestedIndex<BuildModelRow> BuildModelList_;
    /// Type → the properties that some level of it benefits.
    std::map<int, std::set<int>> benefited_;
};

}  // namespace lantern
