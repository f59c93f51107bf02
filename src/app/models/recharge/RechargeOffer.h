#pragma once

#include <string>

#include "protocol/proto/RechargePB.pb.h"

namespace lantern {

/// A package of gold as the server lists it, with its price on this device.
struct RechargeOffer {
    /// The `maxCount` that an offer without a limit is given.
    static constexpr int Unlimited = 9999;

    tutorial::RechargeDataPB data;
    /// As shown, with its currency sign.
    std::string priceStr;
    /// In yuan, for the channels' payments.
    double order_amount = 0;

    bool isSoldOut() const { return data.limitdata().count() >= data.limitdata().maxcount(); }
};

/// From RechargeMgr: a new list has replaced the offers, the level and the first-pay offer.
struct RechargeEvent {};

}  // namespace lantern
