#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"
#include "app/constant/WholeDefine.h"

namespace lantern {

struct HeroExpRow {
    int HeroLv = 0;
    std::int64_t Exp = 0;  ///< Gathered within this level to complete it.
    Amounts Reward;        ///< Granted for completing it.

    LANTERN_COLUMNS(HeroLv, Exp, Reward)
};

struct HeroPropertyRow {
    int Index = 0;
    City_Position Post{};  ///< The post the hero stands for; it may take any other.
    Hero_Cate Cate{};

    LANTERN_COLUMNS(Index, Post, Cate)
};

struct CityPositionCountRow {
    City_Position Position{};
    int MaxCount = 0;

    LANTERN_COLUMNS(Position, MaxCount)
};

/// One level of a skill. Level 0 only says what unlocks the skill.
struct HeroSkillRow {
    int Index = 0;
    int Lv = 0;
    Amounts UnlockCond;  ///< `HERO_LV` or a skill → level.
    Amounts ResearchCond;
    int ResearchTime = 0;
    Rates Result;  ///< The whole addition at this level, not the step from the one below.
    std::optional<Amounts> InstantCraft;
    City_Position Cate{};  ///< Its tree, and the only post in which it works.

    LANTERN_COLUMNS(Index, Lv, UnlockCond, ResearchCond, ResearchTime, Result, InstantCraft, Cate)
};

/// How far one hero has come with one skill.
struct HeroSkill {
    int ObjectID_ = 0;
    int lv_ = 0;
    bool UnLock_ = false;
    int MaxLv_ = 0;
};

using HeroSkills = std::map<int, HeroSkill>;

/// Hero types, the ladder of experience and the three skill trees, which every hero has alike.
class HeroLT {
public:
    explicit HeroLT(const Tables& tables);

    /// Level → row. The top level completes nothing, so it has no row.
    const KeyIndex<HeroExpRow>& HeroExpList() const { return levels_; }
    /// The level that a total of experience reaches, at most the last one with a row.
    int GetHeroLv(std::int64_t totalExp) const;
    /// The total of experience at the start of a level.
    std::int64_t GetHeroExpByLv(int level) const;
    /// 0 for a level without a row.
    std::int64_t GetHeroExp(int level) const;
    std::optional<Amounts> GetHeroReward(int level) const;

    std::optional<City_Position> GetHeroPost(int heroType) const;
    std::optional<Hero_Cate> GetHeroCate(int heroType) const;
    /// The hero types of a category; no value when it has none.
    std::optional<std::vector<int>> GetHeros(Hero_Cate category) const;
    /// The distinct posts that the heroes of a category stand for, in table order.
    std::vector<City_Position> GetPostByCate(Hero_Cate category) const;
    /// How many heroes a city may have at a post; 0 for a post without a row.
    int GetCityPositionCount(City_Position post) const;

    /// Null when the skill has no such level.
    const HeroSkillRow* GetHeroSkill(int skillID, int level) const;
    /// 0 for an unknown skill.
    int GetHeroSkillMaxLv(int skillID) const;
    std::optional<Rates> GetHeroSkillResult(int skillID, int level) const;
    /// The cost and the requirements of a level together; empty when there is no such level.
    Amounts GetHeroSkillResearchCond(int skillID, int level) const;
    std::optional<City_Position> GetHeroSkillCate(int skillID, int level) const;
    /// Every skill, locked and at level 0.
    const HeroSkills& GetHeroSkillList() const { return skillList_; }

    /// What a skill held at `level` adds to a property while its hero is at `post`.
    double skillAddition(int skillID, int level, City_Position post, int propertyID) const;

private:
    const HeroExpRow* findLevel(int level) const;

    const std::vector<HeroPropertyRow>& heroRows_;
    KeyIndex<HeroPropertyRow> heroes_;
    KeyIndex<HeroExpRow> levels_;
    KeyIndex<CityPositionCountRow, City_Position> posts_;
    NestedIndex<HeroSkillRow> skills_;
    HeroSkills skillList_;
};

}  // namespace lantern
