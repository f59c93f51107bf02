#pragma once

#include <optional>

#include "app/config/general/GeneralLogic.h"
#include "base/Numbers.h"

/// What the checks of the current city's jobs have in common.
namespace lantern::JobRules {

/// The cost against what the player holds, and the gold for what is missing.
CondCheck checkCost(const Amounts& cost);
/// How many times the stock pays `cost` once the `planned` amounts are set aside: 0 or more, and absent for
/// what costs nothing. Unlike `checkCost`, it does not round a resource's fraction up.
std::optional<Amount> affordableCount(const Amounts& cost, const Amounts& planned = {});
/// `seconds` after a speed addition, for which the city's vindicators count.
Amount realTime(Amount seconds, int additionID);
/// The gold that ends a wait of `seconds` and buys what `cost` found missing.
Amount instantGold(Amount seconds, const CondCheck& cost);

}  // namespace lantern::JobRules
