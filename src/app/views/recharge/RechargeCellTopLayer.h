#pragma once

#include "app/models/recharge/RechargeOffer.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The head of an offer in a list: the gold it buys, its bonus and, for a timed offer, the time that is left
/// to it.
class RechargeCellTopLayer : public LayoutView {
public:
    explicit RechargeCellTopLayer(const RechargeOffer& offer);

private:
    void showTimeLeft(const RechargeOffer& offer);

    Ticket countdown_;
};

}  // namespace lantern
