/*
 * Shows one offer in a window and keeps it in step with the manager. The rows are built once, and
 * a recharge event then only renews the stored offer, which the purchase button reads, or closes
 * the window. Opening and closing each send a chat event with opposite states, so every close has
 * to pass through this class's `closeWindow`.
 */
#include "app/views/recharge/RechargeCell.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/WindowView/WindowEvents.h"
#include "app/views/recharge/RechargeCellCenterLayer.h"
#include "app/views/recharge/RechargeCellTopLayer.h"
#include "app/views/recharge/offerLooks.h"
#include "framework/ui/UIListView.h"

namespace lantern {
RechargeCell::RechargeCell(const RechargeOffer& offer, bool openedByMainScreen)
    : WindowBase({.title = i18n("recharge_title"), .layout = "jiao_qian_jie_mian_more.json"}),
      offer_(offer),
      openedByMainScreen_(openedByMainScreen) {
    showTheme();
    label("lab_rmb").setText(offer.priceStr);
    UIListView& rows = list("listview");
    rows.addRow<RechargeCellTopLayer>(offer);
    // The rewards follow the head row in the order in which the offer lists them.
    for (const tutorial::SingleDataPB& reward : offer.data.other())
        rows.addRow<RechargeCellCenterLayer>(reward.key(), reward.value());

    onClick(button("btn_recharge"), [this] { buyOffer(offer_); });
    listen(sharedMgr<RechargeMgr>(), [this](const RechargeEvent&) { updateRecharge(); });
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_chat{.state = false});
}

void RechargeCell::showTheme() {
    const int theme = themeOf(offer_);
    label("lab_content").setText(objectDescription(theme));
    // Both pictures are named by the theme: theme 12 needs "12_title_bg.png" and "12_title.png".
    image("img_title_bg").setImage(std::to_string(theme) + "_title_bg.png");
    image("img_title").setImage(std::to_string(theme) + "_title.png");
}

void RechargeCell::updateRecharge() {
    // `findOffer` also knows the first-pay offer, so a window showing that one stays open although
    // the list does not contain it.
    if (auto now = findOffer(offer_.data.id()))
        offer_ = std::move(*now);
    else
        closeWindow();
}

void RechargeCell::closeWindow() {
    sharedMgr<ToDoMgr>().tipTag = true;
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_chat{.state = true});
    if (openedByMainScreen_) remindOfRevengeShop();
    // Comes last, after the members have been used and the reminder has been opened.
    WindowBase::closeWindow();
}

void RechargeCell::remindOfRevengeShop() const {
    const ShopMgr& shops = sharedMgr<ShopMgr>();
    constexpr auto revengeShops = ShopMgr::getRevengeShopidList();
    for (std::size_t place = 0; place < revengeShops.size(); ++place) {
        const int shop = revengeShops.at(place);
        // Skips a shop that is closed or has no item limit number left. The first that passes is
        // the only one opened.
        if (!shops.GetShopOpen(shop) || !shops.GetShopItemLimitnum(shop)) continue;
        // The category follows from the position, place 0 being `pvplost` and place 1 the value
        // after it. The list and the enum must therefore keep the same order.
        const auto cate =
            static_cast<RevengeCate>(static_cast<int>(RevengeCate::pvplost) + static_cast<int>(place));
        openScreen(RevengePopRoute{cate});
        return;
    }
}

}  // namespace lantern
