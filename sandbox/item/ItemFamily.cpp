/*
 * Connects what players own to the sandbox's hooks: the stock they begin with, the store house
 * listing, the use of an item, and giving or taking by object id. The handlers keep no state of
 * their own; they pass each request on to goods and items, which change the amounts.
 */
#include "app/config/ItemLibClassify.h"
#include "app/config/general/DescriptionLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "sandbox/Sandbox.h"
#include "sandbox/item/Goods.h"
#include "sandbox/item/ItemUse.h"

namespace lantern::sandbox {
namespace {

/// Rows of an object and how many of it a new and an established player begin with.
struct StartingGoodsRow {
    int ObjID = 0;
    Amount New = 0;
    Amount Established = 0;

    LANTERN_COLUMNS(ObjID, New, Established)
};

void furnish(Player& player, Start start) {
    Amounts stock;
    // Rows are assigned, not added, so of two rows with the same ObjID the later one counts.
    for (const StartingGoodsRow& row : player.world().tables().rows<StartingGoodsRow>("L_StartingGoods"))
        stock[row.ObjID] = start == Start::New ? row.New : row.Established;
    goods::give(player, stock);
}

tutorial::StoreHouseMsg listStoreHouse(Player& player, const tutorial::StoreHouseMsg& request) {
    require(!ItemLibClassify::GetCateIDListOfStore(request.cate()).empty(), Err_NOT_FOUND_STOREHOUSE);
    return goods::storeHouse(player, request.cate());
}

tutorial::UsePB useItem(Player& player, tutorial::UsePB request) {
    // Taking comes first, so a player who is short is refused before any effect is applied.
    goods::take(player, {{request.useid(), request.count()}}, Err_Not_Enough);
    items::apply(player, request.useid(), request.count());
    request.set_err(Err_None);
    return request;
}

bool giveOrTake(Player& player, int objectID, Amount count) {
    if (!player.lookup<DescriptionLT>().contains(objectID)) return false;
    // The sign picks the direction: -5 becomes a take of 5, and 0 goes to give.
    if (count < 0)
        goods::take(player, {{objectID, -count}}, Err_Not_Enough);
    else
        goods::give(player, {{objectID, count}});
    return true;
}

}  // namespace

void addItemFamily(Sandbox& sandbox) {
    sandbox.onNewPlayer(Stage::Player, furnish);
    sandbox.onGive(giveOrTake);
    sandbox.on(CTS_REQUEST_ITEM_STORE_HOUSE, STC_REQUEST_ITEM_STORE_HOUSE_BACK, listStoreHouse);
    sandbox.on(CTS_REQUEST_USE_OBJECT, STC_REQUIST_USE_BOJECT_BACK, useItem);
}

}  // namespace lantern::sandbox
