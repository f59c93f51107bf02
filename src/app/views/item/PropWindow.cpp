/*
 * Shows one item and a single button, for use or for purchase. Both buttons lead to accept, which
 * decides anew from the count at that moment and then closes the window. The shop number found at
 * construction serves the price as well as the purchase.
 */
#include "app/views/item/PropWindow.h"

#include "app/config/ItemLibClassify.h"
#include "app/config/shop/ShopLT.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/item/itemCounts.h"

namespace lantern {

using objectCateID::SHOP_ITEM;

PropWindow::PropWindow(const PropWindowRoute& route)
    : WindowBase({.title = route.title.value_or(i18n("bottom_pop_info_use_prop")),
                  .layout = "shi_yong_dao_ju.json"}),
      route_(route),
      shopID_(ShopLogic::GetShopIDByGoodID(route.objID)) {
    showItem();
    showOffer();
    onClick(button("btn_use"), [this] { accept(); });
    onClick(button("btn_buy"), [this] { accept(); });
}

void PropWindow::showItem() {
    image("img_icon").setImage(objectIcon(route_.objID));
    image("img_bg").setImage(ItemLibClassify::getQualityFrame(route_.objID));
    label("lab_name").setText(objectName(route_.objID));
    label("lab_detail").setText(objectDescription(route_.objID));
    showOwnedCount(label("lab_own"), ownedCount(route_.objID));
}

void PropWindow::showOffer() {
    const bool isOwned = ownedCount(route_.objID) > 0;
    // An owned item is not looked up in the shop, so a null good means owned or not for sale.
    const ShopRow* good = isOwned ? nullptr : lookup<ShopLT>().find(SHOP_ITEM, shopID_);
    // Three outcomes: owned gives an enabled use button, not owned but on sale gives the purchase,
    // and neither gives a disabled use button.
    button("btn_use").setVisible(!good);
    button("btn_use").setButtonEnabled(isOwned);
    button("btn_buy").setVisible(good != nullptr);
    if (!good) return;
    button("btn_buy").setButtonLabelString(convertkDecimalStyle(valueOf(good->Cond, objectCateID::GOLD)));
    label("lab_buy").setText(route_.funUse ? i18n("items_lab_buy_and_use") : i18n("items_lab_buy"));
}

// The count is read again because it may have changed since the buttons were drawn.
void PropWindow::accept() {
    if (ownedCount(route_.objID) > 0) {
        if (route_.useCallback) route_.useCallback();
    } else if (route_.funUse) {
        // The opener's own way of buying and using goes before the plain purchase of one.
        route_.funUse();
    } else if (shopID_ != 0) {
        // A shop number of 0 stands for no good, and then nothing is bought.
        sharedMgr<ShopMgr>().BuyInShop(SHOP_ITEM, shopID_, 1);
    }
    // Comes last, so the callbacks run before the window is told to close.
    close();
}

}  // namespace lantern
