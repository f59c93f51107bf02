#pragma once

#include <functional>

#include "app/config/Amounts.h"
#include "sandbox/Player.h"

/// A player's research, as other families see it.
namespace lantern::sandbox::research {

/// 0 while it is locked.
int level(Player& player, int researchID);
/// Whether the player has reached every level that `conditions` names, of researches and of building types.
bool meets(Player& player, const Amounts& conditions);

/// Runs whenever a research has risen, after the client has been told.
void onLevelReached(World& world, std::function<void(Player&, int researchID, int level)> hook);

}  // namespace lantern::sandbox::research
