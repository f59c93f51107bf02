/*
 * Offers one button that moves the city, buys a teleport or leads to the recharge, depending on
 * the bag, the shop's price and the player's gold. refresh() draws the choice and runs again on
 * bag events, so a bought item changes the button's look when it reaches the bag. press() reads
 * the count and the price anew instead of relying on what was drawn.
 */
#include "app/views/world/TransmitWindow.h"

#include "app/config/shop/ShopLT.h"
#include "app/constant/SpecialItem.h"
#include "app/constant/objectCateID.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/item/ItemEvents.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"

namespace lantern {
namespace {

// Empty when the shop has no entry for the item or the entry carries no condition; otherwise the
// amount of the first condition.
std::optional<Amount> price() {
    const auto cond = lookup<ShopLT>().GetCond(objectCateID::SHOP_ITEM, SpecialItem::SHOP_SENIOR_PORTIAL);
    if (!cond || cond->empty()) return std::nullopt;
    return cond->begin()->second;
}

}  // namespace

TransmitWindow::TransmitWindow(WorldPoint point)
    : WindowBase({.title = objectName(SpecialItem::SENIOR_PORTIAL),
                  .wType = WindowType::Medium,
                  .layout = "chuan_song.json"}),
      point_(point) {
    setName("TransmitWindow");
    // The city is fixed on opening. With no current city, cityID_ keeps its default.
    if (const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem()) cityID_ = city->id();
    label("lab_position")
        .setText(i18n("worldmap_position", {{"K", point.kingdom}, {"X", point.x}, {"Y", point.y}}));
    onClick(button("btn_move"), [this] { press(); });
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) { refresh(); });
    refresh();
}

void TransmitWindow::refresh() {
    const Amount owned = ownedCount(SpecialItem::SENIOR_PORTIAL);
    label("lab_own").setText(i18n("transmit_own", {{"num", owned}}));
    label("lab_move").setVisible(owned > 0);
    widget("panel_price").setVisible(owned == 0);
    const auto cost = price();
    label("lab_price").setText(cost ? groupedText(static_cast<double>(*cost)) : "");
    // With a teleport in the bag the price does not matter; with none, a missing price turns the
    // button off.
    button("btn_move").setButtonEnabled(owned > 0 || cost.has_value());
}

void TransmitWindow::press() {
    if (ownedCount(SpecialItem::SENIOR_PORTIAL) > 0) {
        // The window closes as soon as the request is sent, without waiting for the answer.
        sharedMgr<WorldMapMgr>().ReqMoveCity(cityID_, point_);
        return closeWindow();
    }
    const auto cost = price();
    if (!cost) return;
    // Gold equal to the price is enough: at a price of 500, a player with 500 buys and one with
    // 499 is sent to the recharge.
    if (ownedGold() < *cost) return ErrHandle::PopGoToRecharge();
    sharedMgr<ShopMgr>().BuyInShop(objectCateID::SHOP_ITEM, SpecialItem::SHOP_SENIOR_PORTIAL, 1);
}

}  // namespace lantern
