/*
 * Draws the first-pay pack and the patron level from the recharge manager. The constructor draws
 * once from what the manager already holds, and each recharge event runs `initData` again, which
 * renews `offer_` before the pack is shown. The buttons read `offer_` when clicked, so they act on
 * the newest pack.
 */
#include "app/views/recharge/FirstPay.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/recharge/offerLooks.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {

FirstPay::FirstPay() : LayoutView("hao_hua_li_bao_1.json") {
    setSwallowsTouches(false);
    onClick(button("btn_more"), [this] {
        if (offer_) openScreen(RechargeCellRoute{offer_->data.id()});
    });
    onClick(button("btn_pay"), [this] {
        // The order matters: without a pack nothing happens, and a refused purchase does not run
        // the callback, which may also be unset.
        if (offer_ && buyOffer(*offer_) && bought_) bought_();
    });
    listen(sharedMgr<RechargeMgr>(), [this](const RechargeEvent&) { initData(); });
    initData();
}

void FirstPay::initData() {
    image("img_icon").setImage("firstpay_icon.png");
    offer_ = sharedMgr<RechargeMgr>().firstRecharge();
    label("lab_num").setText("");
    showPack();
    showLevel();
}

void FirstPay::showPack() {
    // A pack without an original amount is kept in `offer_`, but its price and buttons stay
    // hidden.
    const bool isOffered = offer_ && offer_->data.has_originalamount();
    label("lab_pay").setText(isOffered ? offer_->priceStr : "");
    label("lab_title").setVisible(isOffered);
    button("btn_more").setVisible(isOffered);
    button("btn_pay").setVisible(isOffered);
}

void FirstPay::showLevel() {
    label("bmf_lv").setText(i18n("recharge_lv", {{"lv", sharedMgr<RechargeMgr>().GetRechargeLv()}}));
    const PatronProgress ladder = patronProgress();
    label("label_dec").setText(ladder.missing);
    label("lab_num").setText(ladder.points);
    progress("bar_coin").setPercent(ladder.percent);
}

}  // namespace lantern
