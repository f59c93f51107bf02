#pragma once

#include <functional>

#include "base/Numbers.h"
#include "sandbox/Player.h"

/// A player's power is the sum of what buildings, troops, research and heroes are worth.
namespace lantern::sandbox::power {

void addSource(World& world, std::function<Amount(Player&)> source);
/// Sums again and tells the client the difference. It also happens by itself, within a second.
void refresh(Player& player);

}  // namespace lantern::sandbox::power
