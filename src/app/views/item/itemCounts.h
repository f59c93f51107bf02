#pragma once

#include <functional>

#include "base/Numbers.h"

// Showing and asking how many. An action runs behind the busy blocker, perhaps after the row that asked has
// gone, so it should hold ids and not the row.

namespace lantern {

class Label;

using CountedAction = std::function<void(int count)>;

/// The most that one purchase or one use takes.
inline constexpr int MostAtOnce = 100;

/// "Owned: 3" in green, or muted when there are none.
void showOwnedCount(Label& label, Amount count);

/// Offers as many as the player's gold pays for, up to `most`. When that is none, it says that gold is
/// lacking. A good without a price is not sold.
void askHowManyToBuy(int shopID, Amount price, CountedAction buy, Amount most = MostAtOnce);

/// Offers up to `most`. Exactly one is used without asking.
void askHowManyToUse(int objectID, Amount most, CountedAction use);

/// The plain use of an item: asks how many of those owned, and spends them.
void useFromBag(int objectID);

}  // namespace lantern
