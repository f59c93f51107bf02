#pragma once

#include "sandbox/Player.h"

/// Troops that the city cannot feed starve. While the food stands at 0 and they eat more than the farms grow,
/// each hour a tenth of every kind that eats dies, at least one of each, until what is left can be fed. The
/// player learns of it by mail, and the goblin opens the shop for troops that starved.
namespace lantern::sandbox::famine {

/// Brings the hunger up to the clock; the sandbox calls it whenever a player's time passes.
void catchUp(Player& player);

}  // namespace lantern::sandbox::famine
