#pragma once

#include <optional>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/item/BagMgr.h"
#include "app/models/shop/ShopItem.h"

/// What rows and windows ask about goods. "Loaded" goods are the server's, held by ShopMgr; "catalogue" goods
/// come from the tables and need no server. Every answer is a copy.
namespace lantern::ShopLogic {

/// The ways to more of one resource.
struct ResourceSources {
    ShopGoods forSale;
    /// Packs in the bag that no shop sells.
    BagMgr::Rows owned;
};

/// The player's own stock of the one thing that a good sells.
struct OwnState {
    int ObjectID = 0;
    Amount Count = 0;
    /// Absent for what cannot be used from its row.
    std::optional<Amounts> Cond;
};

struct UseVerdict {
    bool usable = false;
    /// The screen to open in place of using the item.
    std::optional<moduleID> screen;

    bool operator==(const UseVerdict&) const = default;
};

/// The loaded good, whichever shop holds it.
std::optional<ShopGood> GetInfoByShopID(int shopID);
/// For food, wood, stone, ore or silver; empty for anything else.
ResourceSources GetShopItemsByCateID(int resourceID);
/// The general shop's loaded goods that hold just one kind of object, and that of this category.
ShopGoods GetItemsByCate(int cateID);
/// The bag's rows of a category that no shop sells, by object id.
BagMgr::Rows GetItemsNotForSaleByCate(int cateID);

/// A catalogue good of the general shop that holds this object alone; 0 if there is none.
int GetShopIDByGoodID(int objectID);
/// Absent unless the catalogue good is a single piece of a single object.
std::optional<OwnState> GetOwnStateInfo(int shopID, int managerID = objectCateID::SHOP_ITEM);
/// A shop's catalogue, in its order.
ShopGoods GetShopItemList(int managerID);
/// The shop whose list offers more of an item.
std::optional<int> GetManagerIDByPropID(int propID);

/// An item is usable when any one of its conditions holds.
UseVerdict CheckUseCond(const std::optional<Amounts>& cond);

}  // namespace lantern::ShopLogic
