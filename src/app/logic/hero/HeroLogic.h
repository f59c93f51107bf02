#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/general/GeneralLogic.h"
#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"

namespace lantern {

class HeroItem;

/// Whether a skill can be raised, with each condition that its next level has.
struct SkillCheck {
    struct SkillLevel : CondAmount {
        int skillID = 0;
    };

    bool ok = false;
    std::optional<CondAmount> SkillPoint;
    std::optional<CondAmount> HeroLv;
    std::optional<SkillLevel> SkillLv;
};

/// What heroes may do and what they add. It keeps no state and sends nothing.
namespace HeroLogic {

/// A skill that is still locked is tested against what unlocks it; one at its top level fails.
SkillCheck IsCanUpgradeHeroSkill(const HeroItem& hero, int skillID);
/// The hero against the conditions of a skill's level, each id with the amount it needs; every one must hold.
SkillCheck CheckSkillConditions(const HeroItem& hero, const Amounts& conditions);

/// The types of that category of which the player has a hero; absent when there is none.
std::optional<std::vector<int>> GetHeroListByCate(Hero_Cate category);
/// The player's cards that fit a slot, from 1, whichever heroes they are made for; all cards without a slot.
/// In id order.
std::vector<IdPair> GetEquipList(std::optional<int> slotIndex = std::nullopt);

/// The properties that the panel of a post lists; none for a civilian.
std::span<const int> GetHeroPropertyList(City_Position post);
/// What a hero adds to those, zeros left out. It is the player's own unless another player is named.
Rates GetHeroAdditionList(IdPair hero, std::optional<int> playerID = std::nullopt);
/// 0 for a hero that has not been looked at.
double GetOtherHeroAddition(IdPair hero, int playerID, int propertyID);

/// The name of a post.
std::string HeroCates(City_Position post);

}  // namespace HeroLogic

}  // namespace lantern
