#pragma once

#include <functional>
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "base/Subscription.h"
#include "protocol/IdPair.h"

namespace lantern {

// What screens ask most about the player's holdings, and how they hear of a change:
//
//     keep(followAmount(objectCateID::GOLD, [this] { showPrice(); }));

class BuildingItem;

/// Of a resource, a currency or a figure such as power; a fraction counts as a whole.
Amount ownedAmount(int objectID);
Amount ownedGold();
/// Of an item or a kind of equipment in the bag.
Amount ownedCount(int objectID);
/// Null when the current city does not hold it. Any push may replace the record, so it is not to be kept.
const BuildingItem* ownedBuilding(IdPair building);

Subscription followAmount(int objectID, std::function<void()> changed);
Subscription followHero(IdPair hero, std::function<void()> changed);
/// Hears of every job of that queue that starts, changes or ends.
Subscription followQueue(QueueType queueType, std::function<void()> changed);

}  // namespace lantern
