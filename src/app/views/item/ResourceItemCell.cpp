/*
 * Binds a row to a bag item or a good and offers one button, chosen by the owned count. Presses
 * then split on whether a hero is given: with one, both use and purchase go through HeroMgr, and
 * otherwise through the bag or the shop. As in data_ and itemID_, the number to buy and the number
 * to use are kept apart.
 */
#include "app/views/item/ResourceItemCell.h"

#include <algorithm>

#include "app/config/item/ObjectLT.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/item/itemCounts.h"

namespace lantern {

namespace {

/// Tells the player when the hero has no level left to gain.
bool checkHeroCanGrow(IdPair heroID) {
    const HeroItem* hero = sharedMgr<HeroMgr>().GetHeroItemByID(heroID);
    // An unknown hero is refused without a message; only one at the highest level gets the window.
    if (!hero) return false;
    if (hero->lv() < WholeDefine::HeroMaxLv) return true;
    openWindow<WindowWithALabel>(i18n("tip_default_title"), i18n("tip_hero_max_lv"));
    return false;
}

}  // namespace

void ResourceItemCell::setData(const Data& data) {
    data_ = data;
    itemID_ = data.objID;
    showObject(data.objID);
    if (data.price) {
        const auto owned = ShopLogic::GetOwnStateInfo(data.objID, data.managerID);
        // A good without an owned state shows neither count nor button.
        if (!owned) return;
        itemID_ = owned->ObjectID;
    }

    const Amount count = ownedCount(itemID_);
    showOwned(count);
    // With 0 owned, a good offers the purchase, while a bag item, having no price, still gets the
    // use button.
    if (count == 0 && data.price)
        offerBuyAndUse(*data.price);
    else
        offerUse();
}

void ResourceItemCell::btnUseCheck() {
    if (data_.heroid)
        useOnHero(*data_.heroid);
    else if (!data_.price || ShopLogic::CheckUseCond(lookup<ObjectLT>().GetCond(itemID_)).usable)
        useFromBag(itemID_);
}

void ResourceItemCell::btnBuyCheck() {
    if (data_.heroid) return buyForHero(*data_.heroid);
    // Copies the whole binding, so an open question keeps its own good and shop even if the row is
    // bound again.
    askHowManyToBuy(data_.objID, *data_.price, [good = data_](int count) {
        sharedMgr<ShopMgr>().BuyInShop(good.managerID, good.objID, count, true);
    });
}

void ResourceItemCell::useOnHero(IdPair hero) const {
    if (!checkHeroCanGrow(hero)) return;
    // The choice is capped by the stock and by MostAtOnce, whichever is smaller.
    askHowManyToUse(itemID_, std::min<Amount>(ownedCount(itemID_), MostAtOnce),
                    [hero, item = IdPair{itemID_}](int count) {
                        sharedMgr<HeroMgr>().UsePropAddHeroEXP(hero, item, std::nullopt, count);
                    });
}

// The mirror of useOnHero: the item is left empty and the shop number given, so one request both
// buys and applies. The shop in managerID plays no part here.
void ResourceItemCell::buyForHero(IdPair hero) const {
    if (!checkHeroCanGrow(hero)) return;
    askHowManyToBuy(data_.objID, *data_.price, [hero, shopID = data_.objID](int count) {
        sharedMgr<HeroMgr>().UsePropAddHeroEXP(hero, std::nullopt, shopID, count);
    });
}

}  // namespace lantern
