/*
 * Ends an offer's rows with its price and buttons, and sends both ways of buying through `buy`,
 * which runs the callback only if the purchase was started.
 */
#include "app/views/recharge/RechargeCellBottomLayer.h"

#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/recharge/RechargeInfoWindow.h"
#include "app/views/recharge/offerLooks.h"

namespace lantern {

RechargeCellBottomLayer::RechargeCellBottomLayer(const RechargeOffer& offer)
    : LayoutView("jiao_qian_jie_mian_huadong_3.json"), offer_(offer) {
    label("lab_rmb").setText(offer.priceStr);
    UIPushButton& more = button("btn_more");
    more.setSwallowsTouches(false);
    button("btn_recharge").setSwallowsTouches(false);
    // Up to three rewards are already visible above, so the button for more goes and the purchase
    // panel is centred: 600 wide with a panel of 200 gives 200.
    if (offer.data.other_size() <= ShownRewards) {
        more.setVisible(false);
        Node& buyPanel = widget("panel_btn");
        buyPanel.setX((size().width - buyPanel.size().width) / 2);
    }
    onClick(more, [this] {
        // The list may be rebuilt while that window is open, so it holds the row weakly.
        openWindow<RechargeInfoWindow>(offer_).addCallBack([row = weak(*this)] {
            if (const auto alive = row.lock()) alive->buy();
        });
    });
    onClick(button("btn_recharge"), [this] { buy(); });
}

void RechargeCellBottomLayer::buy() {
    if (buyOffer(offer_) && bought_) bought_();
}

}  // namespace lantern
