#pragma once

#include "base/Numbers.h"

namespace lantern {

/// The offers of gold for money.
struct FirstPayRoute {};

/// The row of one offer, for a screen to place.
struct FirstPayCellRoute {
    int offerID = 0;
};

/// The window of one offer, the first-pay offer too.
struct RechargeCellRoute {
    int offerID = 0;
    /// Opened by the main screen itself: its close asks for the reminder of an open revenge shop.
    bool openedByMainScreen = false;
};

/// Every offer with its first rewards, and the patron level.
struct RechargeWinRoute {};

/// For `makeWidget`: a row of one reward, with its picture, name and count.
struct RewardRowRoute {
    int objectID = 0;
    Amount count = 0;
};

/// The reward for logging in today.
struct BonusRoute {
    /// Opened by the main screen of itself: on closing it tells of a revenge shop that is open.
    bool fromMainScreen = false;
};

}  // namespace lantern
