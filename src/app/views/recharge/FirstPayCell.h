#pragma once

#include <functional>

#include "app/models/recharge/RechargeOffer.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One offer in the list of gold offers, or alone on another screen: its look by event, gold, bonus, limit,
/// first two rewards, countdown and price. A recycled row is given its next offer by `setData`.
class FirstPayCell : public LayoutView {
public:
    FirstPayCell();
    void setData(const RechargeOffer& offer);
    /// The manager's offer of that id; a row of a long list holds no more than that.
    void setData(int offerID);
    /// Runs after a purchase has been started.
    void addCallBack(std::function<void()> bought) { bought_ = std::move(bought); }

private:
    void showLook();
    void showLimit();
    void showRewards();
    void showCountdown();
    void tick();

    RechargeOffer offer_;
    std::function<void()> bought_;
    Ticket countdown_;
};

}  // namespace lantern
