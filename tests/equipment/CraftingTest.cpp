/*
 * Checks the crafting rules: the odds of each colour, matching materials to recipes, conditions,
 * times and the recipe book, then walks the real tables for consistency. Hero, silver and
 * materials are set up through the fixture's helpers, mostly as server messages, and the logic
 * functions read them back from the shared managers.
 */
#include "app/config/equipment/EquipGemLT.h"
#include "app/constant/objectCateID.h"
#include "app/logic/equipment/EquipGemLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using namespace EquipGemLogic;
using enum Colors;
using objectCateID::HERO_LV;
using objectCateID::SILVER;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pair;

class CraftingTest : public ScriptedTest {
protected:
    CraftingTest() { sharedMgr<HeroMgr>(); }

    // Counts are added to what the bag holds, so a test can call this in stages.
    void own(const Amounts& goods) {
        for (const auto& [id, count] : goods)
            receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                        fmt::format("item {{objectid {{ObjectID: {}}} Count: {}}}", id, count));
    }

    void haveHeroAndSilver(int level, Amount silver) {
        receiveText(
            STC_USE_OR_ADD_OBJECT_BACK,
            fmt::format(
                "item {{objectid {{ObjectID: 10000 PrivateID: 1}} heroData {{baseProperty {{lv: {}}}}}}}",
                level));
        sharedMgr<CityMgr>().AddCityItemByCityID({30000, 1}).SetResourceList(toPairs({{SILVER, silver}}));
        // Silver belongs to a city, so the city that received it must also be the current one.
        sharedMgr<CityMgr>().SetCurrentCityID({30000, 1});
    }

    const EquipGemLT& tables = lookup<EquipGemLT>();
};

TEST_F(CraftingTest, BetterMaterialsRaiseTheOddsByTheirDistanceFromThePoorest) {
    using Odds = CraftOdds::Odds;
    // With one colour only, the poorest is also the best and takes all the odds.
    EXPECT_EQ(GetRate({{70500, 4}}), (Odds{{GREEN, 1}}));
    // Each of the four units has a share of 1/4. One step above the poorest keeps it whole, each
    // further step divides it by 4: green 1/4, blue 1/16. White takes the rest, 0.6875.
    EXPECT_EQ(GetRate({{70000, 2}, {70501, 1}, {71002, 1}}),
              (Odds{{WHITE, 0.6875}, {GREEN, 0.25}, {BLUE, 0.0625}}));
    EXPECT_EQ(GetRate({{70000, 1}, {70500, 1}, {71000, 1}, {71500, 1}}),
              (Odds{{WHITE, 0.671875}, {GREEN, 0.25}, {BLUE, 0.0625}, {PURPLE, 0.015625}}));
    // Here blue is the poorest, so purple is one step up and keeps its full third. Thirds aren't
    // exact in binary, hence DoubleEq.
    EXPECT_THAT(GetRate({{71000, 2}, {71500, 1}}),
                ElementsAre(Pair(BLUE, DoubleEq(2. / 3)), Pair(PURPLE, DoubleEq(1. / 3))));
}

TEST_F(CraftingTest, MaterialsMatchARecipeByKindAndNumberInAnyColour) {
    // The green 70501 stands in for a second white 70001, and the order is free. One green unit in
    // four gives green odds of 0.25.
    const std::optional<RecipeMatch> spear = GetEquipIDByMList({70501, 70008, 70001, 70010});
    ASSERT_TRUE(spear);
    EXPECT_EQ(spear->equipID, 1000005);
    EXPECT_EQ(spear->rate, (CraftOdds::Odds{{WHITE, 0.75}, {GREEN, 0.25}}));
    // One unit too few; the next list has the right number but one wrong kind.
    EXPECT_FALSE(GetEquipIDByMList({70001, 70008, 70010}));
    EXPECT_FALSE(GetEquipIDByMList({70001, 70001, 70008, 70011}));
    EXPECT_FALSE(GetEquipIDByMList({}));
}

TEST_F(CraftingTest, ARecipeNeedsItsHeroLevelAndSilverAndIsPricedByItsTime) {
    EXPECT_FALSE(CheckMergeCond(1000003).met);
    haveHeroAndSilver(30, 93'699);
    EXPECT_FALSE(CheckMergeCond(1000036).met);
    // Pairs are what is owned and what is needed: silver is one short, while a level equal to the
    // need is enough.
    EXPECT_EQ(CheckMergeCond(1000036).MergeCond,
              (std::map<int, CondAmount>{{SILVER, {93'699, 93'700}}, {HERO_LV, {30, 30}}}));
    haveHeroAndSilver(30, 93'700);
    EXPECT_TRUE(CheckMergeCond(1000036).met);
    EXPECT_FALSE(CheckMergeCond(1009999).met);

    double speed = 0.07;
    // The source reads speed at each call, so assigning it later changes the buff without
    // registering again.
    sharedMgr<BuffMgr>().addAdditionSource([&](int id, const auto&) { return id == 462 ? speed : 0; });
    EXPECT_EQ(GetMergeTime(1000003), 57);
    speed = 0.2;
    EXPECT_EQ(GetMergeTime(1000036), 30'000);
    // The instant price follows the time already shortened by the buff.
    EXPECT_EQ(CheckMergeCond(1000036).InstantCraft, lookup<GeneralLogic>().GetMinGlod(30'000));
}

TEST_F(CraftingTest, TheBookTakesTheBestMaterialsAndPutsCraftableRecipesFirst) {
    haveHeroAndSilver(15, 100'000);
    own({{70501, 1}, {70008, 1}});
    std::vector<DesignEntry> book = GetDesignList(EquipCate::Weapon);
    const DesignEntry spear = *std::ranges::find(book, 1000005, &DesignEntry::equipID);
    // Units still missing are listed as white with a count of 0, and the better 70501 fills its
    // place first.
    EXPECT_EQ(spear.cond, (std::vector<MaterialUnit>{{70501, 1}, {70001, 0}, {70008, 1}, {70010, 0}}));
    // The missing units count as white, so the odds are known before the recipe is complete.
    EXPECT_EQ(spear.rate, (CraftOdds::Odds{{WHITE, 0.75}, {GREEN, 0.25}}));
    EXPECT_FALSE(GetCanEquip());

    own({{71001, 1}, {70005, 1}, {70013, 1}, {70010, 1}});
    EXPECT_TRUE(GetCanEquip());
    std::string levels;
    for (const DesignEntry& entry : GetDesignList(EquipCate::Weapon))
        levels += fmt::format("{}{} ", entry.retData.MergeCond.at(HERO_LV).needed, entry.isMerge ? "!" : "");
    // Craftable recipes, marked "!", come first from the highest level down; the others follow
    // from the lowest up.
    EXPECT_EQ(levels, "15! 6! 5! 1! 1 8 15 15 16 30 30 30 ");
}

TEST_F(CraftingTest, EveryRecipeFitsTheAnvilIsToldFromTheOthersAndMakesWhatFitsItsSlot) {
    std::set<int> usedKinds;
    for (const auto& [id, recipe] : tables.MergeEquip()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(recipe->Cond.contains(HERO_LV) && recipe->Cond.contains(SILVER));
        std::vector<int> units;
        for (const auto& [white, count] : tables.materialsOf(id)) {
            EXPECT_NE(tables.GetReplaceMaterial(white), nullptr);
            // Writes each material as often as it is needed, the form in which GetEquipIDByMList
            // takes them.
            units.insert(units.end(), count, white);
            usedKinds.insert(white);
        }
        EXPECT_LE(units.size(), 4u);
        // Looking up a recipe's own materials must lead back to it, so two recipes with the same
        // materials would fail here.
        EXPECT_EQ(GetEquipIDByMList(units).value().equipID, id);
        // The recipe's Type counts on from EquipCate::Weapon, so 0 means a weapon.
        const auto category = static_cast<EquipCate>(static_cast<int>(EquipCate::Weapon) + recipe->Type);
        const std::map<Colors, int> results = tables.GetMergeResult(id).value();
        for (const auto& [color, made] : results) {
            EXPECT_EQ(GetColor(made), color);
            EXPECT_TRUE(EquipmentType(category).contains(made));
            EXPECT_FALSE(GetEquipProperty(made).empty());
        }
    }
    // Every kind used was found in the table above, so equal numbers mean that no kind is without
    // a recipe.
    EXPECT_EQ(usedKinds.size(), tables.ReplaceMaterial().size());
}

TEST_F(CraftingTest, GemsAndMaterialsCombineByFoursUntilTheTopOfTheirLine) {
    EXPECT_EQ(tables.GetGemMergeID(75013), 75500);
    for (const auto& [id, gem] : tables.GemInfo()) {
        const std::optional<int> next = tables.GetGemMergeID(id);
        // A gem has no next one exactly when it is at the top; a mismatch in either direction
        // stops the test.
        ASSERT_EQ(next.has_value(), !CheckGemMaxLv({.GoodID = {id}})) << id;
        if (!next) continue;
        EXPECT_EQ(tables.GetMergeGemCond(*next), (Amounts{{id, 4}}));
        EXPECT_EQ(tables.GetGemLV(*next), gem->Lv + 1);
        // Combining raises the level but must keep the kind of property.
        EXPECT_EQ(tables.GetGemProperty(*next)->begin()->first, gem->Property->begin()->first);
    }
    for (const auto& [white, kind] : tables.ReplaceMaterial()) {
        for (const int id : kind->variants()) {
            const std::optional<int> next = tables.GetGemMergeID(id);
            ASSERT_EQ(next.has_value(), !CheckMaterialMaxColor({.GoodID = {id}})) << id;
            // The next colour must lead back to the same white material. The top colour has no
            // next, so it is checked itself.
            EXPECT_EQ(tables.ReplaceToWhite(next.value_or(id)), white);
        }
    }
    EXPECT_EQ(GetColor("75500"), GREEN);
    // Text that is no number counts as white instead of failing.
    EXPECT_EQ(GetColor("gem"), WHITE);
    EXPECT_EQ(tables.GetGemDownCond(GemDown_Cate::Down_Normal), std::nullopt);
    EXPECT_EQ(tables.GetGemDownLV(GemDown_Cate::Down_Middle), 4);
}

}  // namespace
}  // namespace lantern
