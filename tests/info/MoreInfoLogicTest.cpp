/*
 * Checks the tables behind the information windows as plain text, without opening a screen. A
 * scripted city supplies buildings and buffs, MoreInfoLogic turns them and the lookup tables into
 * sections, and the helpers flatten a section's rows into strings to compare. The cases cover the
 * columns of each building type, the level to be marked, and the figures for training, research
 * and gains.
 */
#include "app/logic/info/MoreInfoLogic.h"

#include "app/config/general/DescriptionLT.h"
#include "app/util/rules/i18n.h"
#include "tests/city/ScriptedCity.h"

namespace lantern {
namespace {

using namespace Build_Cate;
using namespace MoreInfoLogic;
using Texts = std::vector<std::string>;

class MoreInfoLogicTest : public ScriptedCity {
protected:
    static Texts row(const MoreInfoSection& section, std::size_t index) {
        Texts texts;
        for (const TableCell& cell : section.tbData.at(index))
            texts.push_back(cell.text);
        return texts;
    }

    // Finds a row by the property's name in its first column. An absent property gives an empty
    // list and no failure, which lets a case prove that a row is missing.
    static Texts rowOf(const MoreInfoSection& section, int propertyID) {
        for (std::size_t index = 0; index < section.tbData.size(); ++index) {
            if (row(section, index).front() == nameOf(propertyID)) return row(section, index);
        }
        return {};
    }

    static std::string nameOf(int objectID) { return lookup<DescriptionLT>().GetName(objectID); }
};

TEST_F(MoreInfoLogicTest, ReadsEachTypesOwnColumns) {
    const std::map<int, Texts> firstLevels{
        {Build_Farm, {"1", "50", "2,500"}},
        {Build_Ore, {"1", "30", "1,500"}},
        {Build_Gold, {"1", "10", "500"}},
        {Build_Villa, {"1", "20", "2,000", "1%"}},
        {Build_Prison, {"1", "24 h", "1"}},
        {Build_Storehouse, {"1", "100,000", "100,000", "100,000", "100,000"}},
    };
    for (const auto& [type, expected] : firstLevels)
        EXPECT_EQ(row(GetMoreInfo(type).front(), 0), expected) << type;
    EXPECT_EQ(row(GetMoreInfo(Build_Market).front(), 0).back(), "0.3");
    EXPECT_NE(row(GetMoreInfo(Build_WarHalls).front(), 0).back(), "0");
}

TEST_F(MoreInfoLogicTest, MarksTheLevelOfTheBuildingThatIsNamed) {
    // The arguments are type, id and level: two farms at levels 3 and 7, and a watchtower at level
    // 12.
    arrive(building(Build_Farm, 1, 3) + building(Build_Farm, 2, 7) + building(Build_Watchtower, 3, 12));

    EXPECT_EQ(GetMoreInfo(Build_Farm, 1).front().currLv, 3);
    // Without an id there is no telling which farm is meant, and id 99 names none, so no level is
    // marked in either case.
    EXPECT_EQ(GetMoreInfo(Build_Farm).front().currLv, std::nullopt);
    EXPECT_EQ(GetMoreInfo(Build_Farm, 99).front().currLv, std::nullopt);
    // The watchtower's table does not have a row for every level, so level 12 marks row 9, the
    // nearest one at or below it.
    EXPECT_EQ(GetMoreInfo(Build_Watchtower, 3).front().currLv, 9) << "the last text that it has reached";
    EXPECT_EQ(GetMoreInfo(Build_Watchtower).front().currLv, std::nullopt);
}

TEST_F(MoreInfoLogicTest, NamesTheHeroOfACastleLevelWhateverElseItGrants) {
    const MoreInfoSection levels = GetMoreInfo(Build_Castle).front();

    // Rows count from zero, so index 1 is castle level 2. Its last cell is empty because that
    // level brings no hero.
    EXPECT_EQ(row(levels, 1), (Texts{"2", "5,000", ""}));
    EXPECT_EQ(row(levels, 6).back(), i18n("position_civilian") + "+1");
}

TEST_F(MoreInfoLogicTest, ListsPrivilegesOnlyAtTheLevelsThatHaveSome) {
    const MoreInfoSection barracks = GetMoreInfo(Build_Barrack).back();
    EXPECT_EQ(row(barracks, 0).front(), "5");
    EXPECT_TRUE(row(barracks, 0).back().ends_with(": 1%")) << row(barracks, 0).back();

    const MoreInfoSection villa = GetMoreInfo(Build_Villa).back();
    for (const TableRow& level : villa.tbData)
        EXPECT_EQ(level.back().text.find(nameOf(PropertyAdditionID::TrainSpeed)), std::string::npos);
}

TEST_F(MoreInfoLogicTest, TellsTheTimeThatTrainingSpeedSaves) {
    arrive(building(Build_Barrack, 1, 1));
    // Speed shortens the time to 1 / (1 + speed) of what it was: 0.25 leaves 0.8, a saving of 20%;
    // 0.3 leaves about 0.769, shown as 23%; 1 leaves half.
    const std::map<double, Texts> cases{
        {0.25, {"25%", "-20%"}}, {0.3, {"30%", "-23%"}}, {1, {"100%", "-50%"}}};
    for (const auto& [speed, expected] : cases) {
        // Each speed replaces the one before. If they added up, the second case would read 55% and
        // not 30%.
        holdBuff(PropertyAdditionID::TrainSpeed, speed);
        const MoreInfoSection training = GetMoreInfo(Build_Barrack, 1).at(3);
        EXPECT_EQ(row(training, 0).front(), "Training speed: " + expected[0]);
        EXPECT_EQ(row(training, 1).front(), "Training time: " + expected[1]);
    }
}

TEST_F(MoreInfoLogicTest, TellsResearchInWordsByNameOrInFigures) {
    const MoreInfoSection scouting = GetTechnologyMoreInfo(50000).front();
    EXPECT_EQ(scouting.tbData.size(), 10U);
    // Research not yet begun is marked as level 0, unlike a building that is not named, which has
    // no level at all.
    EXPECT_EQ(scouting.currLv, 0);

    EXPECT_EQ(row(GetTechnologyMoreInfo(51001).front(), 0), (Texts{"1", nameOf(51001)}));
    EXPECT_TRUE(row(GetTechnologyMoreInfo(52001).front(), 0).back().ends_with("%"));
}

TEST_F(MoreInfoLogicTest, ListsGainsToTwoDecimalsAndArmyGainsOnlyWithAHero) {
    using namespace PropertyAdditionID;
    holdBuff(TrainSpeed, 0.123456);
    constexpr IdPair hero{10000, 1};
    constexpr int infantry = 80000;

    const MoreInfoSection economy = GetPlayerEconomyGainInfo().front();
    // 0.123456 is 12.3456 percent, rounded to 12.35%. A gain of nothing is written without
    // decimals.
    EXPECT_EQ(rowOf(economy, TrainSpeed).at(1), "12.35%");
    EXPECT_EQ(rowOf(economy, Construction).at(1), "0%");

    const MoreInfoSection troop = GetTroopAdditionInfo(infantry, hero).front();
    // The last column is the hero's own share, which is zero here because the speed comes from the
    // buff alone.
    EXPECT_EQ(rowOf(troop, TrainSpeed), (Texts{nameOf(TrainSpeed), "12.35%", "+0%"}));
    EXPECT_FALSE(rowOf(troop, InfantryAttack).empty());
    // The table is for an infantry troop, so gains that serve only cavalry are left out.
    EXPECT_TRUE(rowOf(troop, CavalryAttack).empty());
    EXPECT_TRUE(GetPlayerArmyGainInfo(std::nullopt).empty());
}

}  // namespace
}  // namespace lantern
