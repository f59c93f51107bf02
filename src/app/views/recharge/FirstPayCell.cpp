/*
 * Fills a list cell from one offer and keeps its countdown running. `setData` stores the offer
 * first, because the drawing steps, the buttons and the timer all read `offer_` and not the
 * argument. The timer belongs to the current offer and is replaced with it.
 */
#include "app/views/recharge/FirstPayCell.h"

#include <string>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/recharge/offerLooks.h"

namespace lantern {
FirstPayCell::FirstPayCell() : LayoutView("first_pay_cell.json") {
    setSwallowsTouches(false);
    for (const char* name : {"btn_show", "btn_spend"})
        button(name).setSwallowsTouches(false);
    onClick(button("btn_show"), [this] { openScreen(RechargeCellRoute{offer_.data.id()}); });
    onClick(button("btn_spend"), [this] {
        if (buyOffer(offer_) && bought_) bought_();
    });
}

void FirstPayCell::setData(const RechargeOffer& offer) {
    // The timer of the previous offer has to go first: `showCountdown` returns early for an offer
    // without a time, and an old timer would go on ticking in the recycled row.
    countdown_.cancel();
    offer_ = offer;
    showLook();
    label("lab_spend").setText(offer.priceStr);
    setDigits(*this, "bmf_coin", std::to_string(offer.data.toamount()));
    showLimit();
    showBonus(*this, offer);
    showRewards();
    showCountdown();
}

void FirstPayCell::setData(int offerID) {
    // An id that the manager does not find leaves the cell as it was.
    if (const auto offer = sharedMgr<RechargeMgr>().GetRechargeInfo(offerID)) setData(*offer);
}

void FirstPayCell::showLook() {
    const bool isEvent = isEventOffer(offer_);
    const int event = themeOf(offer_);
    // An event's picture is named by its id, so event 12 shows "12.png".
    image("img_icon").setImage(isEvent ? std::to_string(event) + ".png" : "dui.png");
    image("img_bg").setImage(isEvent ? "paycellbg_big.png" : "paycellbg_small.png");
    label("lab_dec").setVisible(isEvent);
    if (isEvent) label("lab_dec").setText(objectName(event));
}

void FirstPayCell::showLimit() {
    const auto& limit = offer_.data.limitdata();
    // A maximum of 0 counts as no limit, just like `Unlimited`. One purchase out of three shows
    // "1/3".
    const bool isLimited = limit.maxcount() != RechargeOffer::Unlimited && limit.maxcount() != 0;
    label("label_xiangou1")
        .setText(i18n("first_pay_xiangou",
                      {{"num", std::to_string(limit.count()) + "/" + std::to_string(limit.maxcount())}}));
    label("label_xiangou1").setVisible(isLimited);
    image("img_xiangou").setVisible(isLimited);
}

/// An offer without rewards shows no icons.
void FirstPayCell::showRewards() {
    const auto& rewards = offer_.data.other();
    for (int place = 0; place < 2; ++place) {
        const std::string icon = "img_reward" + std::to_string(place + 1);
        const bool isShown = place < rewards.size();
        image(icon).setVisible(isShown);
        image(icon + "_frame").setVisible(isShown);
        if (isShown) showRewardIcon(*this, icon, icon + "_frame", rewards.at(place).key());
    }
}

void FirstPayCell::showCountdown() {
    if (!isTimedOffer(offer_)) {
        label("label_active").setText(" ");
        label("label_time").setText(" ");
        return;
    }
    label("label_active").setText(i18n("first_pay_active"));
    // The offer's own remaining time is written first. `tick` replaces it at once if the manager
    // has a countdown for the offer; if not, this text stays and no timer is started.
    label("label_time")
        .setText(getTimeStringBySeconds(static_cast<double>(offer_.data.timeinfo().remaining())));
    tick();
    if (offerCountdown(offer_)) countdown_ = every(1, [this] { tick(); });
}

void FirstPayCell::tick() {
    if (const auto left = offerCountdown(offer_))
        label("label_time").setText(*left);
    else
        countdown_.cancel();
}

}  // namespace lantern
