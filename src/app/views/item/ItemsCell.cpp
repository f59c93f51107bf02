/*
 * Binds a row to a shop good or a bag item and sends its two buttons on their ways. Buying acts on
 * the number in data_, using on itemID_, which for a good is the item the player would own. A
 * press on use tries three steps in order: the question about a running buff, the items with their
 * own way, then the use conditions.
 */
#include "app/views/item/ItemsCell.h"

#include "app/config/item/ObjectLT.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/SpecialItem.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/generalUtil.h"
#include "app/util/view/holdings.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/item/buffPrompts.h"
#include "app/views/item/itemCounts.h"

namespace lantern {

using objectCateID::SHOP_ITEM;

void ItemsCell::setData(const Data& data) {
    data_ = data;
    // Has to come before the offers, as it withdraws the buttons and contents of the former
    // binding.
    showObject(data.objID);
    if (data.price)
        showGood();
    else
        showBagItem();
}

void ItemsCell::showGood() {
    offerBuy(*data_.price);
    showContents(lookup<ShopLT>().GetResult(SHOP_ITEM, data_.objID).value_or(Yields{}));
    // Without an owned state the row offers only the purchase, and itemID_ is left as it was.
    if (const auto owned = ShopLogic::GetOwnStateInfo(data_.objID)) {
        itemID_ = owned->ObjectID;
        showOwned(owned->Count);
        // Needs both stock and a condition; otherwise the button is shown but disabled.
        offerUse(owned->Count > 0 && owned->Cond);
    }
}

void ItemsCell::showBagItem() {
    itemID_ = data_.objID;
    showOwned(ownedCount(itemID_));
    showContents(lookup<ObjectLT>().GetResult(itemID_).value_or(Yields{}));
    // Enabled by the item having a condition at all, whatever the count.
    UIPushButton& useButton = offerUse(lookup<ObjectLT>().GetCond(itemID_).has_value());
    // Must follow offerUse, which writes its own text on the button.
    if (itemID_ == SpecialItem::SENIOR_PORTIAL) useButton.setButtonLabelString(i18n("items_lab_info"));
}

void ItemsCell::btnBuyCheck() {
    // Only showGood offers this button, so the price is set. The number is captured by value, so
    // rebinding the row while the question is open does not change what is bought.
    askHowManyToBuy(data_.objID, *data_.price, [shopID = data_.objID](int count) {
        sharedMgr<ShopMgr>().BuyInShop(SHOP_ITEM, shopID, count);
    });
}

void ItemsCell::btnUseCheck() {
    // Once agreed to, the item is used directly, without the two steps below.
    if (const std::optional<int> buff = checkBuffCover())
        askToReplaceBuff(*buff, itemID_, [itemID = itemID_] { sharedMgr<BagMgr>().UseGood(itemID); });
    else if (!useSpecialItem())
        useByConditions();
}

std::optional<int> ItemsCell::checkBuffCover() const {
    if (!data_.asksBeforeReplacing) return std::nullopt;
    // The first effect that would cover a buff is the one asked about; an item without results
    // asks nothing.
    for (const Yield& effect : lookup<ObjectLT>().GetResult(itemID_).value_or(Yields{}))
        if (isBuffCover(effect.key)) return effect.key;
    return std::nullopt;
}

// True means the press is dealt with, and useByConditions is not reached.
bool ItemsCell::useSpecialItem() const {
    const IdPair city = sharedMgr<CityMgr>().GetCurrentCityID();
    switch (itemID_) {
        case SpecialItem::RANDOM_PORTIAL:
            WaitingView::startWaiting();
            sharedMgr<WorldMapMgr>().ReqRandomMoveCity(city);
            return true;
        case SpecialItem::SENIOR_PORTIAL:
            openWindow<WindowWithALabel>(objectName(itemID_), objectDescription(itemID_));
            return true;
        // One route serves both names: empty for the player's, with a city for the city's.
        case SpecialItem::PLAYER_CHANGE_NAME: openScreen(ChangeNameRoute{}); return true;
        case SpecialItem::CITY_CHANGE_NAME: openScreen(ChangeNameRoute{city}); return true;
        default: return false;
    }
}

// A screen named by the verdict goes before use, so such an item is not spent here. With neither a
// screen nor leave to use, the press does nothing.
void ItemsCell::useByConditions() const {
    const ShopLogic::UseVerdict verdict = ShopLogic::CheckUseCond(lookup<ObjectLT>().GetCond(itemID_));
    if (verdict.screen)
        generalUtil::openModuleById(static_cast<int>(*verdict.screen));
    else if (verdict.usable)
        useFromBag(itemID_);
}

}  // namespace lantern
