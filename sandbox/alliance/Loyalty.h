#pragma once

#include "base/Numbers.h"
#include "sandbox/Player.h"

/// A member's loyalty, spent in the loyalty shop, and the alliance's fund, spent in the fund shop. Both are
/// earned by helping.
namespace lantern::sandbox::loyalty {

/// Tells the member its new total.
void earn(Player& member, Amount points);
/// Refuses unless the member has them all.
void spend(Player& member, Amount points);
/// Tells every member that the fund has changed; refuses to go below nothing.
void addFund(World& world, int aid, Amount change);

}  // namespace lantern::sandbox::loyalty
