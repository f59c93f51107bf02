/*
 * Answers what the player can buy, already owns and may use, by joining the goods that ShopMgr has
 * loaded, the shop table and the bag. Loaded goods are searched through the manager's tabs, while
 * table rows are either read directly or turned into the same message type by asGood. The use
 * check stands apart from the shops: it compares an item's conditions with the hero, the castle
 * and the bag.
 */
#include "app/logic/shop/ShopLogic.h"

#include <algorithm>
#include <iterator>

#include "app/config/ItemLibClassify.h"
#include "app/config/general/SpecialIDSegmentLT.h"
#include "app/config/item/ObjectLT.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/IdRange.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "base/Log.h"
#include "protocol/Pairs.h"

namespace lantern::ShopLogic {
namespace {

using namespace objectCateID;

// A condition key in this range is an object id, and its value is the number held in the bag.
constexpr IdRange Props{100000, 109999};

// Links a resource to the shop ids of its chests and to the bag category of its packs.
struct ResourceChests {
    int resourceID;
    IdRange goods;
    int packageCate;
};

// The ranges are compared with shopid(), not with the ids of the objects inside. A chest that is
// given a shop id outside its range drops out of GetShopItemsByCateID.
constexpr ResourceChests resourceChests[] = {
    {FOOD, {120034, 120038}, FOOD_PACKAGE},     {WOOD, {120039, 120043}, WOOD_PACKAGE},
    {STONE, {120044, 120048}, STONE_PACKAGE},   {ORE, {120049, 120053}, ORE_PACKAGE},
    {SILVER, {120054, 120058}, SLIVER_PACKAGE},
};

// Copies a table row into the message type of the loaded goods, so that callers can handle both
// alike. The contents keep the row's order.
ShopGood asGood(const ShopRow& row) {
    ShopGood good;
    good.set_shopid(row.Index);
    *good.mutable_cond() = toPairs(row.Cond);
    for (const Yield& content : row.Result)
        *good.add_result() = toPair(content.key, content.value);
    return good;
}

/// Absent for a key that is no use condition.
std::optional<double> currentValue(int condID) {
    if (condID == HERO_LV) return sharedMgr<HeroMgr>().GetMaxHeroLV();
    if (condID == Build_Cate::Build_Castle)
        return sharedMgr<CityMgr>().buildingLevel(Build_Cate::Build_Castle);
    if (Props.contains(condID)) return sharedMgr<BagMgr>().GetCountByOID(condID);
    logInfo("CheckUseCond: {} is not a use condition", condID);
    return std::nullopt;
}

}  // namespace

std::optional<ShopGood> GetInfoByShopID(int shopID) {
    // Shops and tabs are walked in their stored order, so an id that occurs twice gives the first
    // one met.
    for (const auto& [managerID, shop] : sharedMgr<ShopMgr>().GetAllShopInfo())
        for (const auto& [tab, goods] : shop.itemlist())
            if (const auto good = std::ranges::find(goods, shopID, &ShopGood::shopid); good != goods.end())
                return *good;
    return std::nullopt;
}

ResourceSources GetShopItemsByCateID(int resourceID) {
    const auto* chests = std::ranges::find(resourceChests, resourceID, &ResourceChests::resourceID);
    if (chests == std::end(resourceChests)) return {};

    ResourceSources sources{.owned = GetItemsNotForSaleByCate(chests->packageCate)};
    for (const ShopGood& good :
         sharedMgr<ShopMgr>().goodsOn(SHOP_ITEM, static_cast<int>(DetailTabs::ResChest_S)))
        if (chests->goods.contains(good.shopid())) sources.forSale.push_back(good);
    return sources;
}

ShopGoods GetItemsByCate(int cateID) {
    const ShopItem::Tabs* tabs = sharedMgr<ShopMgr>().GetShopInfo(SHOP_ITEM);
    if (!tabs) return {};

    // A bundle of several contents is left out even when one of them is of the category. The size
    // test must come first, because result(0) needs an entry to read.
    const auto isOfCate = [cateID](const ShopGood& good) {
        return good.result_size() == 1 && ItemLibClassify::GetCateIDOID(good.result(0).key()) == cateID;
    };
    ShopGoods found;
    for (const auto& [tab, goods] : *tabs)
        std::ranges::copy_if(goods, std::back_inserter(found), isOfCate);
    return found;
}

BagMgr::Rows GetItemsNotForSaleByCate(int cateID) {
    BagMgr::Rows rows = sharedMgr<BagMgr>().GetCateBagInfo(cateID).value_or(BagMgr::Rows{});
    // The test is negated because erase_if removes what matches: rows outside the not-for-sale
    // segment go, and the rest stay.
    std::erase_if(rows, [](const BagRow& row) {
        return !lookup<SpecialIDSegmentLT>().CheckObjectIDInObjectNotForSale(row.GoodID.ObjectID);
    });
    std::ranges::stable_sort(rows, {}, &BagRow::GoodID);
    return rows;
}

int GetShopIDByGoodID(int objectID) {
    // The amount inside the good is not looked at, so a good with ten pieces of the object matches
    // as well as one with a single piece. The first match in table order wins.
    for (const ShopRow* good : lookup<ShopLT>().goods(SHOP_ITEM))
        if (good->Result.size() == 1 && good->Result.front().key == objectID) return good->Index;
    return 0;
}

std::optional<OwnState> GetOwnStateInfo(int shopID, int managerID) {
    const ShopRow* good = lookup<ShopLT>().find(managerID, shopID);
    // Both the number of entries and the amount must be 1: a good that gives five of one object
    // has no own state.
    if (!good || good->Result.size() != 1 || good->Result.front().value != 1) return std::nullopt;
    const int objectID = good->Result.front().key;
    return OwnState{objectID, floorToAmount(sharedMgr<BagMgr>().GetCountByOID(objectID)),
                    lookup<ObjectLT>().GetCond(objectID)};
}

ShopGoods GetShopItemList(int managerID) {
    ShopGoods goods;
    for (const ShopRow* row : lookup<ShopLT>().goods(managerID))
        goods.push_back(asGood(*row));
    return goods;
}

// The mapping is a fixed list, so a new item has no shop here until it gets a case.
std::optional<int> GetManagerIDByPropID(int propID) {
    switch (propID) {
        case 102017: return BUILD_TAMPLE_SHOP_ITEM;
        case 102018: return BUILD_PRISON_SHOP_ITEM;
        case 102019: return BUILD_BATTLE_HALL_SHOP_ITEM;
        case 102020: return BATTLE_SLOT_SHOP_ITEM;
        case 44000:
        case 97008:
        case 97009:
        case 98001:
        case 98002: return HERO_GET_EXP_SHOP_ITEM;
        case 97010:
        case 97012:
        case 98000: return VIP_GET_EXP_SHOP_ITEM;
        case 41004:
        case 42012:
        case 44001: return VIP_ACTIVITY_SHOP_ITEM;
        default: return std::nullopt;
    }
}

UseVerdict CheckUseCond(const std::optional<Amounts>& cond) {
    if (!cond) return {};
    // A page jump decides alone: other conditions beside it are not read, and its value is the
    // screen's id.
    if (cond->contains(PAGE_JUMP))
        return {.usable = true, .screen = static_cast<moduleID>(cond->at(PAGE_JUMP))};

    const auto holds = [](const auto& need) {
        // An absent optional compares as less than any number, so an unknown key fails even when
        // the need is 0.
        return currentValue(need.first) >= static_cast<double>(need.second);
    };
    // With a castle of level 6 where 8 is needed, and a hero of level 25 where 20 is needed, the
    // item is usable through the hero alone. An empty set of conditions gives false.
    return {.usable = std::ranges::any_of(*cond, holds)};
}

}  // namespace lantern::ShopLogic
