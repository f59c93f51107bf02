/*
 * Shows one way to remove a gem and carries it out when its button is tapped. A shop id of 0 leads
 * to the free way; another id looks up stock and price to choose between using and buying.
 */
#include "app/views/equipment/GemToolCell.h"

#include "app/config/equipment/EquipGemLT.h"
#include "app/config/shop/ShopLT.h"
#include "app/controllers/general/UIViewController.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/sounds.h"

namespace lantern {

void GemToolCell::setData(const GemItemInfo& info) {
    info_ = info;
    if (info.shopID != 0) return showTool();
    showTexts(i18n("gems_free"), i18n("gems_default_down"), "gem_break.png");
    offerFree();
}

void GemToolCell::showTool() {
    showObject(info_.shopID);
    const auto stock = ShopLogic::GetOwnStateInfo(info_.shopID);
    const auto price = lookup<ShopLT>().GetCond(objectCateID::SHOP_ITEM, info_.shopID);
    // Without a stock or price entry the row gets no owned count and no offer here.
    if (!stock || !price) return;

    showOwned(stock->Count);
    const EquipGemLT& gems = lookup<EquipGemLT>();
    UIPushButton& offer = stock->Count > 0 ? offerUse() : offerBuyAndUse(valueOf(*price, objectCateID::GOLD));
    // An equal level is enough: a tool of level 3 is enabled for gems of levels 1 to 3, but not 4.
    offer.setButtonEnabled(gems.GetGemDownLV(info_.downCate) >= gems.GetGemLV(info_.gemoid));
}

void GemToolCell::removeGem(std::optional<int> boughtFrom) const {
    playSoundDeffect(Sound::PUT_BAG);
    // `boughtFrom` is empty from the use button and holds the shop good's id from the buy button.
    sharedMgr<EquipCardMgr>().UnloadGem(info_.equipid, info_.gemoid, info_.slot, info_.downCate, boughtFrom);
    // Its own screen, not whichever lies on top.
    if (UIViewController* screen = screenOf(*this)) screen->close();
}

}  // namespace lantern
