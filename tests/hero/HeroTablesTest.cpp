/*
 * Checks that the hero table is consistent with itself and with what HeroLogic shows for a post.
 * The level curve is read in both directions, categories are matched to their heroes and posts,
 * and the skills are walked as trees, one for each post. The checks read the loaded tables only,
 * so a wrong row in the data fails here just as a wrong lookup does.
 */
#include "app/config/hero/HeroLT.h"
#include "app/constant/objectCateID.h"
#include "app/logic/hero/HeroLogic.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Optional;

using HeroTablesTest = ScriptedTest;

TEST_F(HeroTablesTest, LevelsAndExperienceAreInverseUpToTheLastRow) {
    const HeroLT& heroes = lookup<HeroLT>();
    EXPECT_EQ(heroes.GetHeroExpByLv(3), 30'000);
    EXPECT_EQ(heroes.GetHeroExpByLv(WholeDefine::HeroMaxLv), 500'600'000);
    // An amount of experience belongs to the level whose threshold it has reached, so one point
    // less must still give the level below. The loop starts at 2 because that second check needs a
    // level underneath.
    for (int level = 2; level < WholeDefine::HeroMaxLv; ++level) {
        EXPECT_EQ(heroes.GetHeroLv(heroes.GetHeroExpByLv(level)), level);
        EXPECT_EQ(heroes.GetHeroLv(heroes.GetHeroExpByLv(level) - 1), level - 1);
    }
    // Experience far past the last threshold of 500,600,000 still answers 49, and asking for level
    // 50 gives no experience and no reward instead of failing.
    EXPECT_EQ(heroes.GetHeroLv(900'000'000), 49);
    EXPECT_EQ(heroes.GetHeroExp(50), 0);
    EXPECT_EQ(heroes.GetHeroReward(49), (Amounts{{objectCateID::SKILL_POINT, 2}}));
    EXPECT_EQ(heroes.GetHeroReward(50), std::nullopt);
}

TEST_F(HeroTablesTest, CategoriesNameTheirHeroesAndPosts) {
    const HeroLT& heroes = lookup<HeroLT>();
    EXPECT_THAT(heroes.GetHeros(Hero_Cate::Attack_Cate),
                Optional(ElementsAre(10000, 10001, 10002, 10020, 10022)));
    EXPECT_EQ(heroes.GetHeros(static_cast<Hero_Cate>(7)), std::nullopt);
    EXPECT_THAT(heroes.GetPostByCate(Hero_Cate::Attack_Cate),
                ElementsAre(City_Position::Commander, City_Position::Civilian));
}

TEST_F(HeroTablesTest, EverySkillCanBeReachedAndRaisesWhatItsPostShows) {
    const HeroLT& heroes = lookup<HeroLT>();
    const HeroSkills skills = heroes.GetHeroSkillList();
    std::map<City_Position, int> treeSizes;
    for (const auto& [id, skill] : skills) {
        SCOPED_TRACE(id);
        const HeroSkillRow& locked = *heroes.GetHeroSkill(id, 0);
        ++treeSizes[locked.Cate];
        for (const auto& [required, level] : locked.UnlockCond) {
            if (required == objectCateID::HERO_LV) {
                EXPECT_LE(level, WholeDefine::HeroMaxLv);
                continue;
            }
            // Requirements may only point to smaller ids. Following them therefore always descends
            // and has to end, which rules out circles without walking the graph.
            EXPECT_LT(required, id) << "a circle of requirements";
            EXPECT_LE(level, skills.at(required).MaxLv_);
            EXPECT_EQ(heroes.GetHeroSkillCate(required, 0), locked.Cate);
        }
        double before = 0;
        for (int level = 1; level <= skill.MaxLv_; ++level) {
            const auto [property, rate] = *heroes.GetHeroSkill(id, level)->Result.begin();
            const std::span<const int> shown = HeroLogic::GetHeroPropertyList(locked.Cate);
            EXPECT_THAT(std::vector(shown.begin(), shown.end()), Contains(property));
            // The exchange hands back the rate of the level before while storing this one, so
            // rates must rise strictly and the first must be above zero.
            EXPECT_GT(rate, std::exchange(before, rate));
        }
    }
    EXPECT_EQ(treeSizes, (std::map<City_Position, int>{{City_Position::Commander, 11},
                                                       {City_Position::Aediles, 15},
                                                       {City_Position::Vindicator, 12}}));
}

}  // namespace
}  // namespace lantern
