#pragma once

#include <optional>
#include <span>

#include "app/logic/info/MoreInfoData.h"
#include "protocol/IdPair.h"

/// Turns the level tables and the player's state into information panels. Each is a snapshot, in the current
/// language.
namespace lantern::MoreInfoLogic {

/// What a building type gives at each level. The level of the building `privateID` is marked, if the current
/// city holds it. A type without levels has its description alone.
MoreInfoData GetMoreInfo(int buildID, std::optional<int> privateID = std::nullopt);
MoreInfoData GetTechnologyMoreInfo(int researchID);
/// The hero is the player's own unless another player is named.
MoreInfoData GetHeroMoreInfo(IdPair hero, std::optional<int> playerID = std::nullopt);

/// One row for each economic addition, the aediles included.
MoreInfoData GetPlayerEconomyGainInfo();
// These set the player's additions beside those of a hero. Without a hero they have no section.
MoreInfoData GetPlayerArmyGainInfo(std::optional<IdPair> hero);
MoreInfoData GetTroopAdditionInfo(int troopID, std::optional<IdPair> hero);

/// The properties that bear on a troop kind.
std::span<const int> GetTroopAdditionList(int troopID);

}  // namespace lantern::MoreInfoLogic
