/*
 * Shows the time and the price of pulling a building down and turns the player's choice into a
 * request to CityMgr. The constructor fills in what stays fixed, while UpdateInfo shows what
 * depends on the number of items owned and runs again on each bag event. Both ways end in
 * demolish, which differs just by the mode it is given.
 */
#include "app/views/city/DestroyOrDeconstructWindow.h"

#include <string>

#include "app/config/shop/ShopLT.h"
#include "app/constant/SpecialItem.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"

namespace lantern {
namespace {

/// Empty when the shop does not sell the item.
std::string priceText() {
    // The text is also empty when the item has a price but none in gold.
    const auto price = lookup<ShopLT>().GetCond(objectCateID::SHOP_ITEM, SpecialItem::SHOP_DEMOLITION);
    return price && price->contains(objectCateID::GOLD)
               ? groupedText(static_cast<double>(price->at(objectCateID::GOLD)))
               : "";
}

}  // namespace

DestroyOrDeconstructWindow::DestroyOrDeconstructWindow(IdPair building, int level)
    : WindowBase({.title = i18n("de_title"), .layout = "chai_chu_tan_chuang.json"}), building_(building) {
    const Amount seconds = lookup<BuildLT>().GetDeconstructTime(building.ObjectID, level);
    label("lab_time").setText(getTimeStringBySeconds(double(BuildingLogic::GetRealTime(seconds))));
    label("lab_price").setText(priceText());

    onClick(button("btn_destroy"), [this] { btnDestroyCallBack(); });
    onClick(button("btn_deconstruct"), [this] { demolish(ProductionMode::PM_Resources); });
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) { UpdateInfo(); });
    // The listener reports later changes, so the first state has to be filled in by hand.
    UpdateInfo();
}

void DestroyOrDeconstructWindow::UpdateInfo() {
    const Amount owned = ownedCount(SpecialItem::DEMOLITION);
    label("lab_own").setText(i18n("troop_lab_own", {{"value", owned}}));
    // The price and the button's text take turns: with 0 owned the price shows and the text is
    // blank, with 1 or more the reverse.
    widget("panel_price").setVisible(owned == 0);
    button("btn_destroy").setButtonLabelString(owned > 0 ? i18n("items_lab_use") : "");
}

// Buying does not demolish anything; the window stays open, and another tap uses the item once the
// bag holds it.
void DestroyOrDeconstructWindow::btnDestroyCallBack() {
    if (ownedCount(SpecialItem::DEMOLITION) > 0)
        demolish(ProductionMode::PM_Instant);
    else
        sharedMgr<ShopMgr>().BuyInShop(objectCateID::SHOP_ITEM, SpecialItem::SHOP_DEMOLITION, 1);
}

void DestroyOrDeconstructWindow::demolish(ProductionMode mode) {
    sharedMgr<CityMgr>().DemolishBuilding(building_, mode);
    closeWindow();
    popToMain();
}

}  // namespace lantern
