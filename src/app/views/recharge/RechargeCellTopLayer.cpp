/*
 * Draws an offer's gold and bonus once, then rewrites the time left every second until
 * `offerCountdown` has none, which hides the label and stops the timer.
 */
#include "app/views/recharge/RechargeCellTopLayer.h"

#include "app/util/rules/formats.h"
#include "app/views/recharge/offerLooks.h"

namespace lantern {

RechargeCellTopLayer::RechargeCellTopLayer(const RechargeOffer& offer)
    : LayoutView("jiao_qian_jie_mian_huadong_1.json") {
    setDigits(*this, "bmlab_gold", convertkDecimalStyle(offer.data.toamount()));
    showBonus(*this, offer);
    if (!isTimedOffer(offer)) {
        label("lab_time").setVisible(false);
        return;
    }
    showTimeLeft(offer);
    // The timer carries its own copy of the offer, since the layer keeps none.
    countdown_ = every(1, [this, offer] { showTimeLeft(offer); });
}

void RechargeCellTopLayer::showTimeLeft(const RechargeOffer& offer) {
    const auto left = offerCountdown(offer, true);
    label("lab_time").setVisible(left.has_value());
    if (left) {
        label("lab_time").setText(*left);
        return;
    }
    countdown_.cancel();
}

}  // namespace lantern
