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
    showTimeLeft();
    countdown_ = every(1, [this] { showTimeLeft(); });
}

void RechargeCellTopLayer::showTimeLeft() {
    const auto left = offerCountdown(true);
    label("lab_time").setVisible(left.has_value());
    if (left) {
        label("lab_time").setText(*left);
        return;
    }
    countdown_.cancel();
}

}  // namespace lantern
