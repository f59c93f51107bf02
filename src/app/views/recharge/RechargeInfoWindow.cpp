/*
 * Lists an offer's rewards and leaves the purchase to the callback of whoever opened the window.
 * The timer and the recharge events both work on `offer_`: the first rewrites the time left, the
 * second renews the offer or closes the window.
 */
#include "app/views/recharge/RechargeInfoWindow.h"

#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/recharge/RechargeCellCenterLayer.h"
#include "app/views/recharge/offerLooks.h"
#include "framework/ui/UIListView.h"

namespace lantern {

RechargeInfoWindow::RechargeInfoWindow(const RechargeOffer& offer)
    : WindowBase({.title = i18n("recharge_more_message"),
                  .wType = WindowType::Large,
                  .layout = "window_recharge_info.json"}),
      offer_(offer) {
    addRedDrapery();
    // The price that is charged, which on this device need not be in dollars.
    label("lab_price").setText(offer.priceStr);
    for (const tutorial::SingleDataPB& reward : offer.data.other())
        list("listview").addRow<RechargeCellCenterLayer>(reward.key(), reward.value());

    if (isTimedOffer(offer)) {
        showTimeLeft();
        countdown_ = every(1, [this] { showTimeLeft(); });
    } else {
        widget("panel_time").setVisible(false);
    }
    // Without a callback the button only closes the window.
    onClick(button("btn_buy"), [this] {
        if (buy_) buy_();
        closeWindow();
    });
    listen(sharedMgr<RechargeMgr>(), [this](const RechargeEvent&) { updateRecharge(); });
}

void RechargeInfoWindow::showTimeLeft() {
    const auto left = offerCountdown(offer_);
    // The whole panel is hidden once no time is left, not just its text, and the timer ends with
    // it.
    widget("panel_time").setVisible(left.has_value());
    if (left)
        label("lab_time").setText(*left);
    else
        countdown_.cancel();
}

void RechargeInfoWindow::updateRecharge() {
    const auto now = sharedMgr<RechargeMgr>().GetRechargeInfo(offer_.data.id());
    // Closing returns at once, because there is no offer to copy from an empty result.
    if (!now) {
        closeWindow();
        return;
    }
    offer_ = *now;
}

}  // namespace lantern
