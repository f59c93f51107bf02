/*
 * Checks the rules for building and upgrading, and the figures shown for fields, mine and stores.
 * Each test scripts a city with arrive, adds bonuses with holdBuff where needed, and asks
 * BuildingLogic directly. The answers are computed from the city as it stands, so a new arrive
 * changes what the same question returns.
 */
#include "app/logic/city/BuildingLogic.h"

#include "tests/city/ScriptedCity.h"

namespace lantern {
namespace {

using namespace Build_Cate;
using namespace BuildingLogic;
using namespace objectCateID;
using enum OperateState;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

class BuildingLogicTest : public ScriptedCity {
protected:
    static constexpr IdPair castle{Build_Castle, 1};
    const std::string plenty = resources({{FOOD, 99'000}, {WOOD, 99'000}, {STONE, 99'000}, {ORE, 99'000}});
    const std::string busyFarm = building(Build_Farm, 5, 1, job(1, 500, "2030-01-07 10:00:00"));
};

TEST_F(BuildingLogicTest, ReportsPrerequisitesThenResourcesThenTheQueue) {
    const std::string town = building(Build_Castle, 1, 1) + building(Build_Storehouse, 2, 1);
    // All three obstacles are present at first and are removed one by one, so each answer shows
    // which is reported first. NotCond means that nothing stands in the way.
    arrive(building(Build_Castle, 1, 1) + building(Build_Storehouse, 2, 0) + busyFarm);
    EXPECT_EQ(IsCanUpgradeBuilding(castle).state, PrepositionLack);
    EXPECT_THAT(IsCanUpgradeBuilding(castle).Preposition,
                ElementsAre(Pair(Build_Storehouse, CondAmount{0, 1})));
    arrive(town + busyFarm);
    EXPECT_EQ(IsCanUpgradeBuilding(castle).state, ResourceLack);
    arrive(town + busyFarm + plenty);
    EXPECT_EQ(IsCanUpgradeBuilding(castle).state, QueueFull);
    arrive(town + plenty);
    EXPECT_EQ(IsCanUpgradeBuilding(castle).state, NotCond);
    EXPECT_THAT(IsCanUpgradeBuilding({Build_Gold}).Preposition, ElementsAre(Pair(102016, CondAmount{0, 1})));
}

TEST_F(BuildingLogicTest, TheExtraQueueTakesOneMoreJob) {
    arrive(busyFarm);
    EXPECT_THAT(checkQueue(), FieldsAre(QueueFull, "2030-01-07 10:00:00", 1));
    holdBuff(PropertyAdditionID::ExConstructQue, 1);
    EXPECT_THAT(checkQueue(), FieldsAre(NotCond, std::nullopt, 2));
    // With both places taken, the time given is that of the job that ends first: 09:01, not 10:00.
    arrive(busyFarm + building(Build_Ore, 6, 1, job(2, 60, "2030-01-07 09:01:00")));
    EXPECT_THAT(checkQueue(), FieldsAre(QueueFull, "2030-01-07 09:01:00", 2));
}

TEST_F(BuildingLogicTest, PricesTheShortenedWaitAndWhatIsMissing) {
    arrive(building(Build_Castle, 1, 1));
    holdBuff(PropertyAdditionID::Construction, 0.3);
    EXPECT_EQ(IsCanUpgradeBuilding(castle).OriginalTime, 600);
    // The bonus divides the wait: 600 / 1.3 is about 461.5, given as 462. Taking 30% off would
    // give 420.
    EXPECT_EQ(IsCanUpgradeBuilding(castle).RealTime, 462);

    // Level 4 takes 21,875 food and 35,000 wood: 15,000 and 5,000 are missing.
    arrive(building(Build_Castle, 1, 3) +
           resources({{FOOD, 6'875}, {WOOD, 30'000}, {STONE, 99'000}, {ORE, 99'000}}));
    const UpgradeCond next = IsCanUpgradeBuilding(castle);
    EXPECT_EQ(next.ResourceCond.at(FOOD), (CondAmount{6'875, 21'875}));
    // The first part prices the shortened wait, and 70 is for the missing food and wood.
    EXPECT_EQ(next.InstantCraft.at(GOLD), lookup<GeneralLogic>().GetMinGlod(1847) + 70);
    EXPECT_EQ(next.Reward, (Amounts{{POWER, 50}, {HERO_EXP, 10000}}));
}

TEST_F(BuildingLogicTest, ListsWhatCanBeBuiltNowFirstAndLeavesOutASecondOfAKind) {
    arrive(building(Build_Castle, 1, 1) + building(Build_GoblinShop, 2, 1) + building(Build_Farm, 3, 1) +
           plenty);
    // The farm stays on the list although one stands, while castle and goblin shop are left out.
    // The flag tells whether it can be built now, and those that can come first.
    EXPECT_THAT(GetCreateBuildingList(false),
                ElementsAre(FieldsAre(Build_Farm, true), FieldsAre(Build_Loggingfield, true),
                            FieldsAre(Build_Quarry, true), FieldsAre(Build_Ore, true),
                            FieldsAre(Build_HeroCemetery, false), FieldsAre(Build_Gold, false)));
    EXPECT_FALSE(IsCanCreateBuilding(Build_Castle));
}

TEST_F(BuildingLogicTest, GivesTheFiguresOfFieldsAndMine) {
    arrive(building(Build_Farm, 1, 1) + building(Build_Farm, 2, 3) + building(Build_Farm, 3, 0) +
           building(Build_Gold, 4, 1, "resource { resourceList { key: 342 value: 30 } }") + plenty);
    holdBuff(PropertyAdditionID::FoodProduction, 0.25);
    // The farms grow 50 and 300 an hour. With the bonus, 50 becomes 62.5, shown as 62, and all 350
    // become 437.5, shown as 437.
    EXPECT_THAT(GetFarmInfo({Build_Farm, 1}), FieldsAre(217'500, 62, 437, 0));
    EXPECT_THAT(GetFarmInfo({Build_Farm, 9}), FieldsAre(0, 0, 0, 0));
    EXPECT_THAT(GetResourceInfo(WOOD), FieldsAre(200'000, 0, 99'000));
    // Gold in the mine, yield an hour and the most it holds.
    EXPECT_THAT(GetGoldOreData(4), FieldsAre(30, 10, 500));
    // Farm 2 is chosen for its level 3.
    EXPECT_EQ(GetBuildingPrivateID(Build_Farm), 2);
}

TEST_F(BuildingLogicTest, WarnsOnlyOfAFullStore) {
    // Food is one short of 200,000 and wood just reaches it. Gold brings no warning however much
    // there is.
    arrive(resources({{FOOD, 199'999}, {WOOD, 200'000}, {GOLD, 900'000}}));
    EXPECT_FALSE(CheckResourceCapacity(FOOD));
    EXPECT_FALSE(CheckResourceCapacity(GOLD));
    EXPECT_TRUE(CheckResourceCapacity(WOOD));
    ASSERT_EQ(screen.tips.size(), 1);
    EXPECT_THAT(screen.tips[0].content, testing::Optional(testing::HasSubstr("Wood")));
}

}  // namespace
}  // namespace lantern
