/*
 * Answers questions about heroes, their levels, city posts and skills from indexes built once in
 * the constructor. Experience is stored per level, so GetHeroLv and GetHeroExpByLv walk the level
 * rows to convert between a total and a level. The skill getters share the lookup by skill and
 * level in GetHeroSkill, and those for a single hero level go through findLevel, which logs a
 * level without a row.
 */
#include "app/config/hero/HeroLT.h"

#include <algorithm>

#include "base/Log.h"

namespace lantern {

// heroes_ is built from heroRows_, so heroRows_ has to be declared first in the class: members are
// initialized in declaration order.
HeroLT::HeroLT(const Tables& tables)
    : heroRows_(tables.rows<HeroPropertyRow>("L_HeroProperty")),
      heroes_(indexBy(heroRows_, &HeroPropertyRow::Index)),
      levels_(indexBy(tables.rows<HeroExpRow>("L_HeroExp"), &HeroExpRow::HeroLv)),
      posts_(
          indexBy(tables.rows<CityPositionCountRow>("L_CityPositionCount"), &CityPositionCountRow::Position)),
      skills_(indexBy(tables.rows<HeroSkillRow>("L_HeroSkill"), &HeroSkillRow::Index, &HeroSkillRow::Lv)) {
    // Only skills with a row for level 0 enter skillList_. The levels are sorted, so the last key
    // is the highest.
    for (const auto& [skillID, levels] : skills_)
        if (levels.contains(0))
            skillList_[skillID] = {.ObjectID_ = skillID, .MaxLv_ = levels.rbegin()->first};
}

// Spends the total level by level. With 100 for level 1 and 200 for level 2, a total of 150 passes
// level 1 and stops in level 2 with 50; exactly 100 also reaches level 2. A total beyond every row
// gives the number of rows, which is the top level when levels count from 1 without gaps.
int HeroLT::GetHeroLv(std::int64_t totalExp) const {
    for (const auto& [level, row] : levels_) {
        if (totalExp < row->Exp) return level;
        totalExp -= row->Exp;
    }
    return static_cast<int>(levels_.size());
}

// The total needed to enter a level, so that level's own experience is left out: with the same
// rows, level 2 gives 100.
std::int64_t HeroLT::GetHeroExpByLv(int level) const {
    std::int64_t total = 0;
    for (const auto& [completed, row] : levels_) {
        if (completed < level) total += row->Exp;
    }
    return total;
}

std::int64_t HeroLT::GetHeroExp(int level) const {
    return columnOf(findLevel(level), &HeroExpRow::Exp).value_or(0);
}

int HeroLT::GetCityPositionCount(City_Position post) const {
    const auto row = posts_.find(post);
    return row == posts_.end() ? 0 : row->second->MaxCount;
}

std::optional<Amounts> HeroLT::GetHeroReward(int level) const {
    return columnOf(findLevel(level), &HeroExpRow::Reward);
}

std::optional<City_Position> HeroLT::GetHeroPost(int heroType) const {
    return columnOf(findRow(heroes_, heroType), &HeroPropertyRow::Post);
}

std::optional<Hero_Cate> HeroLT::GetHeroCate(int heroType) const {
    return columnOf(findRow(heroes_, heroType), &HeroPropertyRow::Cate);
}

std::optional<std::vector<int>> HeroLT::GetHeros(Hero_Cate category) const {
    std::vector<int> types;
    for (const auto& [type, row] : heroes_) {
        if (row->Cate == category) types.push_back(type);
    }
    // A category without heroes gives no value, not an empty list.
    if (types.empty()) return std::nullopt;
    return types;
}

std::vector<City_Position> HeroLT::GetPostByCate(Hero_Cate category) const {
    std::vector<City_Position> posts;
    // Walks the rows in table order, so posts come out by first appearance, each once.
    for (const HeroPropertyRow& row : heroRows_) {
        if (row.Cate == category && std::ranges::count(posts, row.Post) == 0) posts.push_back(row.Post);
    }
    return posts;
}

const HeroSkillRow* HeroLT::GetHeroSkill(int skillID, int level) const {
    return findRow(skills_, skillID, level);
}

// 0 stands for an unknown skill, but also for one whose only row is level 0.
int HeroLT::GetHeroSkillMaxLv(int skillID) const {
    const auto levels = skills_.find(skillID);
    return levels == skills_.end() ? 0 : levels->second.rbegin()->first;
}

std::optional<Rates> HeroLT::GetHeroSkillResult(int skillID, int level) const {
    return columnOf(GetHeroSkill(skillID, level), &HeroSkillRow::Result);
}

Amounts HeroLT::GetHeroSkillResearchCond(int skillID, int level) const {
    const HeroSkillRow* row = GetHeroSkill(skillID, level);
    if (!row) return {};
    Amounts conditions = row->ResearchCond;
    // An id in both costs is summed: 500 and 200 become 700.
    for (const auto& [id, amount] : row->UnlockCond)
        conditions[id] += amount;
    return conditions;
}

std::optional<City_Position> HeroLT::GetHeroSkillCate(int skillID, int level) const {
    return columnOf(GetHeroSkill(skillID, level), &HeroSkillRow::Cate);
}

double HeroLT::skillAddition(int skillID, int level, City_Position post, int propertyID) const {
    const HeroSkillRow* row = GetHeroSkill(skillID, level);
    // A skill adds its bonus only in the post its row names; elsewhere, or without a row, it adds
    // 0.
    return row && row->Cate == post ? valueOf(row->Result, propertyID) : 0;
}

const HeroExpRow* HeroLT::findLevel(int level) const {
    const HeroExpRow* row = findRow(levels_, level);
    if (!row) logInfo("英雄等级越界Lv={}", level);
    return row;
}

}  // namespace lantern
