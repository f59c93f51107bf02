#pragma once

#include <optional>
#include <vector>

#include "app/config/hero/HeroLT.h"
#include "app/constant/StateDefine.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"

namespace tutorial {
class HeroData;
class SkillListPB;
}  // namespace tutorial

namespace lantern {

/// One of the player's heroes, as the server last described it. Its post is not kept here: it is the list of
/// the city in which its id stands.
class HeroItem {
public:
    /// What completes the current level, and what that grants; 0 and nothing at the top.
    struct LevelUp {
        Amount Exp = 0;
        std::optional<Amounts> Reward;
    };

    HeroItem(IdPair id, const tutorial::HeroData& data);

    void update(const tutorial::HeroData& data);

    IdPair id() const { return id_; }
    /// Gathered inside the current level.
    Amount exp() const { return exp_; }
    int lv() const { return lv_; }
    HeroState state() const { return state_; }
    int layer() const { return layer_; }
    /// The card in each slot, slot 1 first; both ids are 0 for an empty one.
    const std::vector<IdPair>& equipSlot() const { return equipSlot_; }
    const HeroSkills& skillList() const { return skillList_; }
    int skillPoint() const { return skillPoint_; }
    /// Who holds it captive, or killed it.
    IdPair capturedCityID() const { return capturedCityID_; }
    int capturedPlayerID() const { return capturedPlayerID_; }

    /// In the current city unless another is named.
    City_Position GetPosition(std::optional<IdPair> cityID = std::nullopt) const;
    /// Moves it between the city's lists, with no limit and no event.
    void SetPosition(City_Position post, std::optional<IdPair> cityID = std::nullopt) const;

    LevelUp GetUpgradeExpAndReward() const;
    /// Null for an unknown skill.
    const HeroSkill* GetHeroSkill(int skillID) const;
    /// At the hero's own level of the skill unless another is named; null without such a row.
    const HeroSkillRow* GetHeroSkillBaseInfo(int skillID, std::optional<int> level = std::nullopt) const;
    /// What it adds to a property: the skills of its post's tree, and its equipment at any post.
    double GetAllPercentage(int propertyID) const;

private:
    void SetHeroSkill(const tutorial::SkillListPB& skills);

    IdPair id_;
    Amount exp_ = 0;
    int lv_ = 1;
    HeroState state_ = HeroState::Idle;
    int layer_ = 1;
    std::vector<IdPair> equipSlot_;
    HeroSkills skillList_;
    int skillPoint_ = 0;
    IdPair capturedCityID_;
    int capturedPlayerID_ = 0;
};

}  // namespace lantern
