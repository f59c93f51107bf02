/*
 * Checks the shipped building tables in two ways: fixed figures for chosen levels, and rules that
 * hold over all levels, such as costs that keep rising and a model for each level. Further cases
 * cover what a lookup answers when there is no such row, how CityFigures adds up the buildings of
 * a city, and whether the level texts agree between languages. A failure may therefore come from
 * the data as well as from the code that reads it.
 */
#include <string>
#include <vector>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/buildingdata/BuildTerms.h"
#include "app/config/buildingdata/CityFigures.h"
#include "app/config/buildingdata/MoreInfoDescLT.h"
#include "app/constant/Language.h"
#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

using namespace Build_Cate;

class BuildingTables : public ShippedTables {
protected:
    // Refers into the base fixture's tables, which are constructed before this member.
    const BuildLT& buildLT = tables.get<BuildLT>();
};

TEST_F(BuildingTables, KeepTheAgreedEarlyLevels) {
    // The expected figures of one building at one level, compared field by field in the loop
    // below.
    struct Level {
        int buildID;
        int lv;
        // Requirements by id. Buildings and resources share this map: for a building the number is
        // the level it must have, as in 20000 at 7 for the castle, and for a resource it is the
        // amount to pay.
        Amounts cond;
        Amount time;
        // Half the building time in most of these rows, such as 720 for 1440, but 0 for the castle
        // and the hero cemetery.
        Amount demolition;
        Amount power;
        // The price of finishing at once, paid in 342.
        Amount gold;
        Amounts reward;
    };
    const Level levels[] = {
        {Build_Castle,
         1,
         {{357, 875}, {358, 1400}, {359, 1400}, {360, 525}},
         300,
         0,
         50,
         38,
         {{10000, 1}, {10003, 1}, {10004, 1}}},
        {Build_Castle,
         7,
         {{20003, 6}, {20001, 6}, {357, 122500}, {358, 196000}, {359, 196000}, {360, 73500}},
         19200,
         0,
         350,
         5444,
         {{350, 10000}, {10001, 1}}},
        {Build_Barrack,
         5,
         {{21002, 5}, {357, 5625}, {358, 9000}, {359, 4500}, {360, 6750}},
         1440,
         720,
         100,
         250,
         {{350, 400}}},
        {Build_Prison,
         1,
         {{102018, 1}, {20000, 7}, {357, 375}, {358, 600}, {359, 600}, {360, 225}},
         150,
         75,
         20,
         16,
         {{350, 10}}},
        {Build_Altar,
         3,
         {{102017, 5}, {20005, 15}, {357, 3000}, {358, 4800}, {359, 4800}, {360, 1800}},
         480,
         240,
         30,
         133,
         {{350, 50}}},
        {Build_HeroCemetery, 1, {{20000, 15}}, 4, 0, 4, 40, {{350, 0}}},
        {Build_Gold, 1, {{102016, 1}}, 80, 40, 5, 10, {{350, 10}}},
    };
    for (const Level& level : levels) {
        SCOPED_TRACE(level.buildID);
        EXPECT_EQ(buildLT.GetBuildCond(level.buildID, level.lv), level.cond);
        EXPECT_EQ(buildLT.GetNeedTime(level.buildID, level.lv), level.time);
        EXPECT_EQ(buildLT.GetDeconstructTime(level.buildID, level.lv), level.demolition);
        EXPECT_EQ(buildLT.GetPower(level.buildID, level.lv), level.power);
        EXPECT_EQ(buildLT.GetInstantCraft(level.buildID, level.lv), (Amounts{{342, level.gold}}));
        EXPECT_EQ(buildLT.GetUpgradeReward(level.buildID, level.lv), level.reward);
    }
    // The wall's first level takes no time at all, a case that the ratio check in the next test
    // has to allow for.
    EXPECT_EQ(buildLT.GetNeedTime(Build_Wall, 1), 0);
    EXPECT_EQ(buildLT.GetNeedTime(Build_Wall, 2), 210);
    EXPECT_EQ(buildLT.GetDeconstructTime(Build_Smithy), 38);
    // at() on the result works because this row exists; a missing row would give an empty
    // optional.
    EXPECT_EQ(buildLT.GetBuildCond(Build_WarHalls, 1)->at(357), 313);
    EXPECT_EQ(buildLT.GetCapacity(Build_Farm, 7), 87500);
    EXPECT_EQ(buildLT.GetExecuteBuff(Build_Altar, 5),
              (Rates{{432, 0.03}, {411, 0.03}, {410, 0.01}, {421, 0.05}}));
}

TEST_F(BuildingTables, RiseWithEveryLevelAndNeverLeapOnceTheyAreLarge) {
    for (const int buildID : buildLT.GetBuildIDList()) {
        for (int lv = 2; lv <= buildLT.GetBuildingMaxLevel(buildID); ++lv) {
            SCOPED_TRACE(fmt::format("{} level {}", buildID, lv));
            // Early levels may grow almost fivefold from one to the next; from level 9 on, growth
            // has to stay below 1.65.
            const double mostRatio = lv > 8 ? 1.65 : 5;
            const auto expectRise = [&](Amount before, Amount now) {
                EXPECT_GT(now, before);
                // A step up from 0 has no ratio, as with the wall's time from 0 to 210, so there
                // it is enough that the value rises.
                EXPECT_TRUE(before == 0 ||
                            static_cast<double>(now) / static_cast<double>(before) < mostRatio);
            };
            expectRise(buildLT.GetNeedTime(buildID, lv - 1), buildLT.GetNeedTime(buildID, lv));
            // Building requirements are split off, since they need not rise with each level. The
            // lookup in the level before needs every resource in the cost to have been there
            // already.
            for (const auto& [resourceID, amount] :
                 separateBuildCond(*buildLT.GetBuildCond(buildID, lv)).cost)
                expectRise(buildLT.GetBuildCond(buildID, lv - 1)->at(resourceID), amount);
        }
    }
}

TEST_F(BuildingTables, NameAModelForEveryLevelAndNoOther) {
    for (const int buildID : buildLT.GetBuildIDList())
        for (int lv = 1; lv <= buildLT.GetBuildingMaxLevel(buildID); ++lv)
            EXPECT_THAT(buildLT.GetModelID(buildID, lv),
                        testing::Optional(testing::StartsWith(std::to_string(buildID))));
    // Levels share models: the castle keeps its first model through level 4 and changes at 5.
    EXPECT_EQ(buildLT.GetModelID(Build_Castle, 4), "20000_1");
    EXPECT_EQ(buildLT.GetModelID(Build_Castle, 5), "20000_2");
    EXPECT_EQ(buildLT.GetModelID(BuildLT::WorldCityID, 25), "30000_4");
    // The loop above demands a model for each level up to the top, so this empty answer also means
    // that Build_Gold has a single level.
    EXPECT_EQ(buildLT.GetModelID(Build_Gold, 2), std::nullopt);
}

TEST_F(BuildingTables, AnswerMissesWithNothing) {
    // A level without a row gives nullopt, whereas a row without conditions, as on the next line,
    // gives an empty map. Callers can tell the two apart.
    EXPECT_EQ(buildLT.GetBuildCond(Build_Farm, 26), std::nullopt);
    EXPECT_EQ(buildLT.GetBuildCond(Build_GoblinShop, 1), Amounts{});
    EXPECT_EQ(buildLT.GetBenefits(Build_Barrack, 4), std::nullopt);
    EXPECT_EQ(buildLT.GetInheritExp(Build_HeroExpAltar, 0), 0);
    // The misses so far are ordinary answers and log nothing. The two below, a field that the
    // building does not have and an unknown building, each log one line.
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    // The altar is a different building from the hero experience altar, so this gives nullopt and
    // not the 0 seen above.
    EXPECT_EQ(buildLT.GetInheritExp(Build_Altar, 1), std::nullopt);
    EXPECT_EQ(buildLT.GetBaseInfo(20099, 1), nullptr);
    EXPECT_THAT(log.lines(), testing::ElementsAre("建筑20013不是英雄经验祭坛，没有该参数字段",
                                                  "找不到建筑20099,请检查数据！"));
}

TEST_F(BuildingTables, AddUpOverACityLeavingOutWhatIsNotYetBuilt) {
    CityFigures city(buildLT);
    // Three buildings of each kind at level 5 and one at level 0, which is placed but not yet
    // built and adds nothing to the sums.
    for (const int lv : {5, 5, 5, 0}) {
        city.add(Build_Barrack, lv);
        city.add(Build_Farm, lv);
    }
    city.add(Build_Smithy, 0);
    EXPECT_DOUBLE_EQ(city.benefit(PropertyAdditionID::TroopAndTrapDefense), 0.03);
    EXPECT_EQ(city.marchSize(Build_Barrack), 600);
    // The second argument is a bonus as a fraction, and the result is a whole number.
    EXPECT_EQ(city.hourlyOutput(Build_Farm, 0.25), 2812);
    EXPECT_EQ(city.capacity(Build_Farm), 312'500);
    // No quarry was added, yet there is room for its resource: the city has a base capacity
    // without any producer.
    EXPECT_EQ(city.capacity(Build_Quarry), 200'000);
    EXPECT_TRUE(city.allowsAnother(Build_Barrack));
    // The one smithy is still at level 0 but already takes the place, so no second one is allowed.
    EXPECT_FALSE(city.allowsAnother(Build_Smithy));
}

/// Every language has its own texts for the watchtower's levels, and none for a level the tower cannot reach.
TEST_F(BuildingTables, HoldTheLevelTextsOfEachLanguageUpToTheTopLevel) {
    // Collects the levels in the order in which the table lists them, so that a comparison covers
    // order as well as content.
    const auto levelsOf = [](const Tables& shipped) {
        std::vector<int> levels;
        for (const MoreInfoDescRow* text : shipped.get<MoreInfoDescLT>().GetMoreInfoList(Build_Watchtower))
            levels.push_back(text->Lv);
        return levels;
    };
    const std::vector<int> english = levelsOf(tables);
    // Needed before back(), which must not be called on an empty vector.
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(english.back(), buildLT.GetBuildingMaxLevel(Build_Watchtower));
    const std::string& lastText = tables.get<MoreInfoDescLT>().GetMoreInfoList(Build_Watchtower).back()->Desc;
    for (const Language language :
         {Language::Chinese, Language::Arabic, Language::German, Language::French, Language::Russian,
          Language::Turkish, Language::Vietnamese, Language::Thai}) {
        // Loads the tables afresh from the same files in the other language. The levels must
        // match, while the last text must differ, which would fail if the language had fallen back
        // to the fixture's own.
        const Tables shipped(files, language);
        EXPECT_EQ(levelsOf(shipped), english) << static_cast<int>(language);
        EXPECT_NE(shipped.get<MoreInfoDescLT>().GetMoreInfoList(Build_Watchtower).back()->Desc, lastText);
    }
    EXPECT_EQ(Tables(files, Language::Chinese).get<MoreInfoDescLT>().GetMoreInfoList(50000).size(), 10);
}

}  // namespace
}  // namespace lantern
