/*
 * Answers the client's shop requests: showing a shop, buying from it, buying to speed up a job,
 * and a gated grant of goods. Both purchases go through shops::sell, which checks and charges; the
 * contents it returns are then given, applied or spent on a job, and the shop is read again for
 * the reply. addShopFamily ties each handler to its request and reply ids.
 */
#include "app/config/general/DescriptionLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Shop.h"
#include "sandbox/Sandbox.h"
#include "sandbox/item/Goods.h"
#include "sandbox/item/ItemUse.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/shop/Shops.h"

namespace lantern::sandbox {
namespace {

tutorial::ShopPB showShop(Player& player, const tutorial::ShopPB& request) {
    return shops::record(player, request.managerid());
}

// The record is made after the sale, so its counts already include what was just bought.
tutorial::ShopPB shopAfter(Player& player, const shops::Sale& sale, int goodID) {
    tutorial::ShopPB reply = shops::record(player, sale.managerID);
    reply.set_shopid(goodID);
    return reply;
}

tutorial::ShopPB buy(Player& player, const tutorial::ShopPB& request) {
    const shops::Sale sale = shops::sell(player, request.shopid(), request.count());
    if (request.use()) {
        for (const auto& [itemID, count] : sale.contents)
            items::apply(player, itemID, static_cast<int>(count));
    } else {
        goods::give(player, sale.contents);
    }
    return shopAfter(player, sale, request.shopid());
}

tutorial::ShopPB buyAndSpeedUp(Player& player, const tutorial::ShopPB& request) {
    const shops::Sale sale = shops::sell(player, request.shopid(), request.count());
    // The contents go straight to the job named by timeid and are not given to the player.
    for (const auto& [itemID, count] : sale.contents)
        jobs::speedUp(player, request.timeid(), itemID, static_cast<int>(count));
    return shopAfter(player, sale, request.shopid());
}

/// Gives anything to whoever asks, so only a server whose setting "developer_grant" is "on" does.
tutorial::RewardListPB grant(Player& player, tutorial::RewardListPB request) {
    require(player.world().deployment().get("developer_grant") == "on", Err_Not_Allowed);
    // Each key is checked before anything is given, so one unknown item refuses the whole request.
    for (const tutorial::SingleDataPB& reward : request.reward())
        require(player.lookup<DescriptionLT>().contains(reward.key()), Err_ITEM_NULL);
    goods::give(player, toAmounts(request.reward()));
    // The reply is the request itself, rewards included, with the result set.
    request.set_err(Err_None);
    return request;
}

}  // namespace

void addShopFamily(Sandbox& sandbox) {
    sandbox.on(CTS_REQUEST_SHOP_DATA, STC_REQUEST_SHOP_DATA_BACK, showShop);
    sandbox.on(CTS_REQUEST_SHOP_BUY, STC_REQUEST_SHOP_BUY_BACK, buy);
    sandbox.on(CTS_GET_AND_USE_SPEED_ITEM, STC_GET_AND_USE_SPEED_ITEM_BACK, buyAndSpeedUp);
    sandbox.on(CTS_REQUEST_ADD_ITEM, STC_REQUEST_ADD_ITEM_BACK, grant);
}

}  // namespace lantern::sandbox
