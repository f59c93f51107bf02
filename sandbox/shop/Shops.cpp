/*
 * Finds goods in the catalogues and in the server's own tables, and works out whether a shop is
 * open and how much of its stock the player has bought. Counts hang on the begin of the sales
 * window: a tally recorded under another begin reads as 0, so stock returns without a tally being
 * erased. A sale runs from locate through windowOf and countAgainstLimit to charge, and then rolls
 * the contents; record reads the same stock and window to report them.
 */
#include "sandbox/shop/Shops.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "app/config/TextRules.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Buff.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/shop/SalesWindow.h"

namespace lantern::sandbox::shops {
namespace {

using namespace objectCateID;

/// The kind of `LimitCount` that sets no limit.
constexpr int Unlimited = 2;
// Bounds the count before it reaches the tally's sum and the product of price and count.
constexpr int MostAtOnce = 100'000;
constexpr Amount RevengeSeconds = 4 * 3600;

/// These have no catalogue in the client: it learns of their goods only from the server.
struct RevengeShop {
    int managerID;
    int noticeKey;
    const char* table;
};

constexpr RevengeShop revengeShops[] = {
    {PVPLOST_SHOP_ITEM, PropertyAdditionID::PVPLostShopBuff, "L_PVPLostShop"},
    {HERO_DEATH_SHOP_ITEM, PropertyAdditionID::HeroDeathShopBuff, "L_HeroDeathShop"},
    {TROOP_DEATH_SHOP_ITEM, PropertyAdditionID::TroopDeathShopBuff, "L_TroopDeathShop"},
};

/// The goblin's barters follow his two bundles. The client has no catalogue of them.
constexpr const char* goblinBarters = "L_GoblinBarter";

// The reference is to a configured row, not into the temporary list that stockOf returns, so a
// Listing may outlive that list.
struct Listing {
    int managerID;
    const ShopRow& good;
};

const RevengeShop* findRevengeShop(int managerID) {
    const auto* shop = std::ranges::find(revengeShops, managerID, &RevengeShop::managerID);
    return shop == std::end(revengeShops) ? nullptr : shop;
}

std::vector<const ShopRow*> rowsOf(const Player& player, const char* table) {
    std::vector<const ShopRow*> stock;
    for (const ShopRow& good : player.world().tables().rows<ShopRow>(table))
        stock.push_back(&good);
    return stock;
}

// The list is a copy, so the barters are appended for this call and the catalogue stays as it was.
// A managerID without goods gives an empty list, which record refuses.
std::vector<const ShopRow*> stockOf(const Player& player, int managerID) {
    if (const RevengeShop* revenge = findRevengeShop(managerID)) return rowsOf(player, revenge->table);
    std::vector<const ShopRow*> stock = player.lookup<ShopLT>().goods(managerID);
    if (managerID == GOBLIN_SHOP_ITEM)
        std::ranges::copy(rowsOf(player, goblinBarters), std::back_inserter(stock));
    return stock;
}

// The catalogues are asked first. Goods outside them are searched for shop by shop, and the goblin
// is among those shops because his barters are not in a catalogue.
Listing locate(const Player& player, int goodID) {
    const ShopLT& catalogues = player.lookup<ShopLT>();
    if (const std::optional<int> managerID = catalogues.shopOf(goodID)) {
        // An alliance's goods are sold through the alliance's own requests.
        require(managerID != ALLIANCE_FUND_SHOP_ITME && managerID != ALLIANCE_LOYALTY_SHOP_ITEM,
                Err_Shop_Not_Found);
        return {*managerID, *catalogues.find(*managerID, goodID)};
    }
    for (const int managerID :
         {GOBLIN_SHOP_ITEM, PVPLOST_SHOP_ITEM, HERO_DEATH_SHOP_ITEM, TROOP_DEATH_SHOP_ITEM})
        for (const ShopRow* good : stockOf(player, managerID))
            if (good->Index == goodID) return {managerID, *good};
    refuse(Err_Shop_Not_Found);
}

/// Absent while the shop is closed.
std::optional<SalesWindow> windowOf(Player& player, int managerID) {
    // The window is the whole day around now: at 100'000, with a day of 86'400 seconds, it runs
    // from 86'400 to 172'800.
    if (managerID == GOBLIN_SHOP_ITEM) return SalesWindow::recurring(player.now(), macros::ONE_DAY_SEC);
    // This window has one fixed begin, so limits in these shops do not start afresh from day to
    // day.
    if (!findRevengeShop(managerID)) return SalesWindow::permanent();

    const auto& openings = player.state<RevengeShops>().openedat();
    const auto opened = openings.find(managerID);
    // The end is exclusive: a shop opened at 1'000 is still open at 15'399 and closed at 15'400.
    if (opened == openings.end() || player.now() >= opened->second + RevengeSeconds) return std::nullopt;
    return SalesWindow{opened->second, opened->second + RevengeSeconds};
}

tutorial::ShopItemPB describe(const ShopRow& row, int bought) {
    tutorial::ShopItemPB good;
    good.set_shopid(row.Index);
    good.set_detailtab(row.DetailTab);
    *good.mutable_cond() = toPairs(row.Cond);
    *good.mutable_oldcond() = toPairs(row.oldCond);
    for (const Yield& content : row.Result)
        *good.add_result() = toPair(content.key, content.value);
    // The client gets the number already bought, not the number left.
    good.mutable_limitdata()->set_count(bought);
    good.mutable_limitdata()->set_maxcount(row.LimitCount.value);
    return good;
}

// Checks and records in one step, so it must run once per sale. With a limit of 5 and 3 bought, a
// count of 2 passes and is stored as 5, while a count of 3 is refused.
void countAgainstLimit(Player& player, const SalesWindow& window, const ShopRow& good, int count) {
    if (good.LimitCount.key == Unlimited) return;
    Tallies& tallies = *player.state<Purchases>().mutable_goods();
    require(window.bought(tallies, good.Index) + count <= good.LimitCount.value, Err_Shop_Limit);
    window.record(tallies, good.Index, count);
}

/// A castle's gift costs nothing: its "price" is the level that the castle must have.
void charge(Player& player, const ShopRow& good, int count) {
    // The castle's level is compared as it stands, whatever the count. Other entries are
    // multiplied: a price of 30 for a count of 4 takes 120.
    for (const auto& [objectID, amount] : good.Cond) {
        if (objectID == Build_Cate::Build_Castle)
            require(city::buildingLevel(player, objectID) >= amount, Err_COND_NOT_ENOUGH);
        else
            goods::take(player, {{objectID, checkedProduct(amount, count)}}, Err_Shop_Cond);
    }
}

}  // namespace

tutorial::ShopPB record(Player& player, int managerID) {
    const std::vector<const ShopRow*> stock = stockOf(player, managerID);
    require(!stock.empty(), Err_Shop_Not_Found);
    const std::optional<SalesWindow> window = windowOf(player, managerID);

    tutorial::ShopPB shop;
    shop.set_err(window ? Err_None : Err_Shop_Close);
    shop.set_managerid(managerID);
    shop.set_systime(dateTimeText(player.now()));
    // A closed shop has no window, so there are no times to send and no begin to count purchases
    // by.
    if (!window) return shop;

    shop.set_begintime(dateTimeText(window->begin));
    shop.set_endtime(dateTimeText(window->end));
    const Tallies& tallies = player.state<Purchases>().goods();
    for (const ShopRow* good : stock)
        *shop.add_shopitem() = describe(*good, window->bought(tallies, good->Index));
    return shop;
}

Sale sell(Player& player, int goodID, int count) {
    require(count > 0 && count <= MostAtOnce, Err_Bad_Request);
    const auto [managerID, good] = locate(player, goodID);
    const std::optional<SalesWindow> window = windowOf(player, managerID);
    require(window.has_value(), Err_Shop_Close);
    // The limit comes before the price, so a purchase beyond the limit is refused before goods are
    // taken.
    countAgainstLimit(player, *window, good, count);
    charge(player, good, count);
    return {managerID, goods::roll(player, good.Result, count)};
}

// Opening again overwrites the earlier moment, and the new begin makes the old tallies read as 0.
// A shop opened at 1'000 and again at 5'000 has its full stock back and closes at 19'400.
void openRevenge(Player& player, int managerID) {
    constexpr int RemindThePlayer = 1;
    const RevengeShop* shop = findRevengeShop(managerID);
    require(shop != nullptr, Err_Shop_Not_Found);
    (*player.state<RevengeShops>().mutable_openedat())[managerID] = player.now();
    player.push(STC_ADD_SHOPBUFF, toPair(shop->noticeKey, RemindThePlayer));
}

}  // namespace lantern::sandbox::shops
