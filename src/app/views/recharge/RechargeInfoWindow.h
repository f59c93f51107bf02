#pragma once

#include <functional>

#include "app/models/recharge/RechargeOffer.h"
#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// Every reward of one offer, with the time left to the timed offers and the purchase. It closes when the
/// offer leaves the list.
class RechargeInfoWindow : public WindowBase {
public:
    explicit RechargeInfoWindow(const RechargeOffer& offer);
    /// What its purchase button does, before the window closes.
    void addCallBack(std::function<void()> buy) { buy_ = std::move(buy); }

private:
    void showTimeLeft();
    void updateRecharge();

    RechargeOffer offer_;
    std::function<void()> buy_;
    Ticket countdown_;
};

}  // namespace lantern
