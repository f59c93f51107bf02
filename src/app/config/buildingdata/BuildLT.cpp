/*
 * Loads the building tables once, in the constructor, and answers every later question from the
 * indexes built there. Most getters take the same path: `GetBaseInfo` finds the row by type and
 * level, `columnOf` picks one column, and the getter decides what an absent value becomes, which
 * is a zero, an empty list or an empty optional. Getters for columns that belong to a single type
 * pass `isOwner` first. `mayBenefit` answers from a separate set of properties, so a caller can
 * skip the row lookup altogether.
 */
#include "app/config/buildingdata/BuildLT.h"

#include <string_view>

#include "app/constant/Build_Cate.h"
#include "app/constant/macros.h"
#include "base/Log.h"

namespace lantern {
namespace {

// The constructor unpacks this row with a structured binding of one name, so a second field here
// has to be added to that binding too.
struct BuildListRow {
    int BuildID = 0;

    LANTERN_COLUMNS(BuildID)
};

/// A type with columns of its own, and what the log calls it.
struct Owner {
    int buildID;
    // Appears in the log text only; the comparison is made on `buildID`.
    std::string_view name;
};

constexpr Owner prison{Build_Cate::Build_Prison, "监狱"};
constexpr Owner storehouse{Build_Cate::Build_Storehouse, "仓库"};
constexpr Owner heroExpAltar{Build_Cate::Build_HeroExpAltar, "英雄经验祭坛"};
constexpr Owner altar{Build_Cate::Build_Altar, "祭坛"};
constexpr Owner market{Build_Cate::Build_Market, "集市"};

// Logs the mismatch itself, so a getter has only to return nothing. It runs before any row is
// looked up: asking the altar for its tax ends here, whatever the level.
bool isOwner(const Owner& owner, int buildID) {
    if (buildID == owner.buildID) return true;
    logWarning("建筑{}不是{}，没有该参数字段", buildID, owner.name);
    return false;
}

}  // namespace

// Each listed type has a table of its own, named after its id: type 20001 is read from
// "L_Build20001". The picture sets of all types share one table, keyed by type and level.
BuildLT::BuildLT(const Tables& tables)
    : BuildModelList_(
          indexBy(tables.rows<BuildModelRow>("L_BuildModel"), &BuildModelRow::BuildID, &BuildModelRow::Lv)) {
    for (const auto& [buildID] : tables.rows<BuildListRow>("L_BuildList")) {
        buildIDs_.push_back(buildID);
        BuildList_[buildID] =
            indexBy(tables.rows<BuildRow>(fmt::format("L_Build{}", buildID)), &BuildRow::Lv);
        // This creates the entry even when no level has benefits. `mayBenefit` needs it to tell a
        // known type that benefits nothing, an empty set, from a type it has never heard of.
        std::set<int>& benefited = benefited_[buildID];
        for (const auto& [lv, row] : BuildList_[buildID])
            if (row->Benefits)
                for (const auto& [propertyID, value] : *row->Benefits)
                    benefited.insert(propertyID);
    }
}

// An unknown type answers true, so the caller goes on to `GetBaseInfo` and the warning there is
// still logged.
bool BuildLT::mayBenefit(int buildID, int propertyID) const {
    const auto known = benefited_.find(buildID);
    return known == benefited_.end() || known->second.contains(propertyID);
}

// Only an unknown type is worth a warning. A missing level is ordinary, as level 0 has no row, and
// is passed on as null for the callers to turn into their own default.
const BuildRow* BuildLT::GetBaseInfo(int buildID, int lv) const {
    const auto levels = BuildList_.find(buildID);
    if (levels != BuildList_.end()) return findRow(levels->second, lv);
    logWarning("找不到建筑{},请检查数据！", buildID);
    return nullptr;
}

// A missing row and an empty column end alike, in a value-initialised `Field`: 0 for a number, an
// empty collection for a list. Use it only where the caller need not tell the two apart.
template <class Field>
Field BuildLT::columnOrZero(int buildID, int lv, std::optional<Field> BuildRow::*column) const {
    return columnOf(GetBaseInfo(buildID, lv), column).value_or(Field{});
}

// The levels are held in rising order, so the last key is the highest. Unlike `GetBaseInfo`, an
// unknown type gives 0 without a warning.
int BuildLT::GetBuildingMaxLevel(int buildID) const {
    const auto levels = BuildList_.find(buildID);
    return levels == BuildList_.end() || levels->second.empty() ? 0 : levels->second.rbegin()->first;
}

// Reads the model index and not the building rows, so an id such as `WorldCityID` needs no entry
// in the building list.
std::optional<std::string> BuildLT::GetModelID(int buildID, int lv) const {
    return columnOf(findRow(BuildModelList_, buildID, lv), &BuildModelRow::ModelID);
}

// Without a row the answer is the strictest class, for which `allowsSeveral` is false.
OnlyOne BuildLT::GetOnlyOne(int buildID, int lv) const {
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::OnlyOne).value_or(OnlyOne::InnerCityOne);
}

// Keeps apart what `columnOrZero` would merge: a level that does not exist gives nothing, while an
// existing level with an empty column gives an empty list, meaning that it has no conditions.
std::optional<Amounts> BuildLT::GetBuildCond(int buildID, int lv) const {
    const BuildRow* row = GetBaseInfo(buildID, lv);
    if (!row) return std::nullopt;
    return row->BuildCond.value_or(Amounts{});
}

std::optional<Rates> BuildLT::GetBenefits(int buildID, int lv) const {
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::Benefits);
}

Amounts BuildLT::GetInstantCraft(int buildID, int lv) const {
    return columnOrZero(buildID, lv, &BuildRow::InstantCraft);
}

Amount BuildLT::GetNeedTime(int buildID, int lv) const {
    return columnOrZero(buildID, lv, &BuildRow::NeedTime);
}

Amount BuildLT::GetDeconstructTime(int buildID, int lv) const {
    return columnOrZero(buildID, lv, &BuildRow::DeconstructTime);
}

Amount BuildLT::GetPower(int buildID, int lv) const {
    return columnOrZero(buildID, lv, &BuildRow::Power);
}

Amounts BuildLT::GetUpgradeReward(int buildID, int lv) const {
    return columnOrZero(buildID, lv, &BuildRow::UpgradeReward);
}

Amount BuildLT::GetMarchSize(int buildID, int lv) const {
    return columnOrZero(buildID, lv, &BuildRow::MarchSize);
}

Amounts BuildLT::GetProductReward(int buildID, int lv) const {
    return columnOrZero(buildID, lv, &BuildRow::ProductReward);
}

Amount BuildLT::GetProductTime(int buildID, int lv) const {
    return columnOrZero(buildID, lv, &BuildRow::ProductTime);
}

Amount BuildLT::GetCapacity(int buildID, int lv) const {
    return columnOrZero(buildID, lv, &BuildRow::Capacity);
}

double BuildLT::hourlyOutput(int buildID, int lv) const {
    const Amount period = GetProductTime(buildID, lv);
    // Covers a level without a row and a type that makes nothing, both of which read as a period
    // of 0, and keeps the division below from dividing by zero.
    if (period <= 0) return 0;
    double output = 0;
    // Different products are added into one figure. With 3600 seconds to the hour, 50 units every
    // 600 seconds come to 50 * 3600 / 600 = 300. The division is in floating point, so fractions
    // survive until the caller rounds.
    for (const auto& [product, amount] : GetProductReward(buildID, lv))
        output += static_cast<double>(amount * macros::ONE_HOUR_SEC) / static_cast<double>(period);
    return output;
}

// Here an empty result means the wrong type and nothing else, since an absent row or column reads
// as 0.
std::optional<double> BuildLT::GetInheritExp(int buildID, int lv) const {
    if (!isOwner(heroExpAltar, buildID)) return std::nullopt;
    return columnOrZero(buildID, lv, &BuildRow::InheritExp);
}

// An empty result has two causes, here and in the getters below: another type, which is logged, or
// a level without the row or the column, which is not.
std::optional<int> BuildLT::GetCapturedCount(int buildID, int lv) const {
    if (!isOwner(prison, buildID)) return std::nullopt;
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::CapturedCount);
}

std::optional<Amount> BuildLT::GetCapturedTime(int buildID, int lv) const {
    if (!isOwner(prison, buildID)) return std::nullopt;
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::CapturedTime);
}

std::optional<Amount> BuildLT::GetExecutedReduction(int buildID, int lv) const {
    if (!isOwner(prison, buildID)) return std::nullopt;
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::ExecutedReduction);
}

std::optional<int> BuildLT::GetCapturedMaxLv(int buildID, int lv) const {
    if (!isOwner(prison, buildID)) return std::nullopt;
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::CapturedMaxLv);
}

std::optional<Amounts> BuildLT::GetResourceAmount(int buildID, int lv) const {
    if (!isOwner(storehouse, buildID)) return std::nullopt;
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::ResourceAmount);
}

std::optional<Rates> BuildLT::GetExecuteBuff(int buildID, int lv) const {
    if (!isOwner(altar, buildID)) return std::nullopt;
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::ExecuteBuff);
}

std::optional<Amount> BuildLT::GetBuffTime(int buildID, int lv) const {
    if (!isOwner(altar, buildID)) return std::nullopt;
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::BuffTime);
}

std::optional<Amount> BuildLT::GetHelpCapacity(int buildID, int lv) const {
    if (!isOwner(market, buildID)) return std::nullopt;
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::HelpCapacity);
}

std::optional<double> BuildLT::GetTax(int buildID, int lv) const {
    if (!isOwner(market, buildID)) return std::nullopt;
    return columnOf(GetBaseInfo(buildID, lv), &BuildRow::Tax);
}

}  // namespace lantern
