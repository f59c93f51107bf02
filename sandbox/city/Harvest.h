#pragma once

#include <cstdint>

#include "app/config/Amounts.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"
#include "protocol/proto/BuildPB.pb.h"
#include "sandbox/Player.h"

/// What a city's buildings yield and its troops eat. The client follows the five resources with its own
/// estimate, so they are pushed only when something is gained or spent, or the estimate must have gone wrong.
namespace lantern::sandbox::harvest {

/// Lets everything grow up to `moment`, at the rates that hold now.
void settle(Player& player, std::int64_t moment);

/// What the farms grow in an hour less what the troops eat.
double foodPerHour(Player& player);

/// Rounded up, as the client's cost check does, so that what a screen offers is never refused over a
/// fraction.
Amount count(Player& player, int resourceID);
/// Gains may pass the capacity; only the fields stop at it.
void add(Player& player, const Amounts& changes);
tutorial::ResourceListPB amounts(Player& player);

Amount mineGold(Player& player);
void collectGold(Player& player, IdPair mine);

}  // namespace lantern::sandbox::harvest
