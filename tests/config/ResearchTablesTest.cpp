/*
 * Checks the shipped research and troop tables, first by fixed lookups and then by rules that must
 * hold across whole tables. The cases take their lookup objects from the fixture's tables and tell
 * a miss from an empty value by std::optional and by the captured log. The sweeping cases join
 * tables by id, such as troop conditions with the list of researches, or research costs with the
 * capacity of a store, so a change to one table can fail a case here through another.
 */
#include <array>
#include <set>

#include "app/config/ItemLibClassify.h"
#include "app/config/buildingdata/BuildLT.h"
#include "app/config/buildingdata/CityFigures.h"
#include "app/config/general/SpecialIDSegmentLT.h"
#include "app/config/research/TechnologyLT.h"
#include "app/config/troop/TroopLT.h"
#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

using namespace objectCateID;

TEST_F(ShippedTables, TellAnEmptyColumnFromAMissingResearchOrTroop) {
    const auto& researches = tables.get<TechnologyLT>();
    EXPECT_EQ(researches.GetResult(ARMY_TECH, 50000, 0), Rates{});
    EXPECT_EQ(researches.GetResearchTime(ARMY_TECH, 50000, 9), 20700);
    EXPECT_EQ(researches.GetResearchCond(ARMY_TECH, 50000, 9)->at(SILVER), 720000);
    EXPECT_EQ(researches.GetInstantCraft(ARMY_TECH, 50000, 9), (Amounts{{GOLD, 11520}}));
    // The same id answered above under ARMY_TECH. Under another category it is a miss, which gives
    // nullopt and a log line, where an empty column gives an empty value.
    EXPECT_EQ(researches.GetResult(ECONOMY_TECH, 50000, 1), std::nullopt);
    EXPECT_EQ(log.count("研究项cate=2608,oid=50000,lv=1不存在!"), 1);
    EXPECT_EQ(researches.GetTechnologyMaxLevel(50999), 0);

    EXPECT_EQ(tables.get<TroopLT>().GetCureCond(86000), Amounts{});
    EXPECT_EQ(tables.get<TroopLT>().GetCureCond(79999), std::nullopt);
}

TEST_F(ShippedTables, KnowWhichPropertiesEachResearchMayAddTo) {
    const auto& researches = tables.get<TechnologyLT>();
    const TechnologyRow* row = researches.find(50001, 1);
    ASSERT_TRUE(row && !row->Result.empty());
    // std::array deduces its type only if the elements agree, so the 0 relies on the keys of
    // Result being int.
    const std::array withOther{0, row->Result.begin()->first};
    EXPECT_TRUE(researches.mayAdd(50001, withOther));
    EXPECT_FALSE(researches.mayAdd(50001, std::array{0}));
    // One that adds nothing at any level, and one that does not exist.
    EXPECT_FALSE(researches.mayAdd(50000, withOther));
    EXPECT_FALSE(researches.mayAdd(50999, withOther));
}

TEST_F(ShippedTables, PairEveryUnlockingResearchWithOneKind) {
    std::multiset<int> askedFor;
    for (const auto& [kind, row] : tables.get<TroopLT>().Troops()) {
        EXPECT_EQ(isTrap(kind), row->Cate == TroopType::Trap) << kind;
        for (const auto& [research, level] : row->Cond)
            askedFor.insert(research);
    }
    // The count is compared with a yes or no: 0 matches false and 1 matches true, so a research
    // that two kinds ask for fails with 2.
    for (const int id : tables.get<TechnologyLT>().TechnologyIDList())
        EXPECT_EQ(askedFor.count(id), tables.get<SpecialIDSegmentLT>().CheckObjectIDInUnlockTechID(id)) << id;
    EXPECT_EQ(askedFor.size(), 24);
}

/// The sandbox looks for new unlocks only when a research rises, and walks the table once for an established
/// city.
TEST_F(ShippedTables, OpenEveryResearchFromEarlierOnesOfItsOwnTree) {
    const auto& researches = tables.get<TechnologyLT>();
    for (const int id : researches.TechnologyIDList()) {
        const Amounts& openedBy = researches.find(id, 0)->UnlockCond;
        if (openedBy == Amounts{{Build_Cate::Build_Castle, 1}}) continue;
        for (const auto& [parent, level] : openedBy) {
            // A lower id for the parent rules out cycles and lets one walk in rising order meet a
            // parent before what it opens.
            EXPECT_LT(parent, id);
            EXPECT_EQ(ItemLibClassify::GetCateIDOID(parent), ItemLibClassify::GetCateIDOID(id)) << id;
            EXPECT_LE(level, researches.GetTechnologyMaxLevel(parent)) << id;
        }
    }
}

TEST_F(ShippedTables, FitEveryResearchIntoOneStoreOfTheAcademyLevelItAsksFor) {
    for (const TechnologyRow& row : tables.rows<TechnologyRow>("L_Technology")) {
        if (!row.UnlockCond.contains(Build_Cate::Build_Institute)) continue;
        for (const auto& [resource, amount] : row.ResearchCond) {
            // A new city for each amount holds this one store, raised to the academy level that
            // the row asks for, so stores do not add up between resources.
            CityFigures city(tables.get<BuildLT>());
            city.add(ResourceToBuild(resource),
                     static_cast<int>(row.UnlockCond.at(Build_Cate::Build_Institute)));
            EXPECT_LE(amount, city.capacity(ResourceToBuild(resource))) << row.Index << " level " << row.Lv;
        }
    }
}

}  // namespace
}  // namespace lantern
