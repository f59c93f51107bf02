#pragma once

#include <optional>

#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"

/// Builds the hero requests. An argument without a value leaves its field out.
namespace lantern::HeroCmd {

void registerallpbfiles();

/// Names no level: the server raises the skill by one.
void sendUpgradeSkill(IdPair hero, int skillID);
void sendResetSkillPoint(IdPair hero);
void sendBuyUseResetSkillPoint(IdPair hero, int shopID);
/// Spends an owned item, or buys and spends the goods of a shop entry.
void sendAddHeroEXP(IdPair hero, std::optional<IdPair> item, std::optional<int> shopID, Amount count);
void sendReviveHero(IdPair hero);
void sendSetHeroPosition(IdPair hero, City_Position post);
void sendReqOtherHeroData(int playerID, IdPair hero);
void sendReqOtherHeroListData(int playerID);

}  // namespace lantern::HeroCmd
