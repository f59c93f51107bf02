#pragma once

#include <functional>

#include "app/models/recharge/RechargeOffer.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The foot of an offer in the package window: its price, the way to all of its rewards, and its purchase.
class RechargeCellBottomLayer : public LayoutView {
public:
    /// The rows above it show this many rewards at most.
    static constexpr int ShownRewards = 3;

    explicit RechargeCellBottomLayer(const RechargeOffer& offer);
    /// Runs after a purchase has been started here or in the window of all rewards.
    void addCallBack(std::function<void()> bought) { bought_ = std::move(bought); }

private:
    void buy();

    RechargeOffer offer_;
    std::function<void()> bought_;
};

}  // namespace lantern
