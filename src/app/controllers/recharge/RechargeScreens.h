#pragma once

namespace lantern {

/// The offers of gold for money.
struct FirstPayRoute {};

/// The row of one offer, for a screen to place.
struct FirstPayCellRoute {
    int offerID = 0;
};

/// The window of one offer.
struct RechargeCellRoute {
    int offerID = 0;
};

/// The window that sells gold for money.
struct RechargeWinRoute {};

/// The reward for logging in today.
struct BonusRoute {};

}  // namespace lantern
