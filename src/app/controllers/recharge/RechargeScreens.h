#pragma once

namespace lantern {

/// The offers of gold for money.
struct FirstPayRoute {};

/// The window of one offer.
struct RechargeCellRoute {
    int offerID = 0;
};

/// The reward for logging in today.
struct BonusRoute {};

}  // namespace lantern
