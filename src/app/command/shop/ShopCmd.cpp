/*
 * Turns plain arguments into protobuf messages and hands each to `send` with the command that
 * tells the server what is asked. Both purchase requests start from `purchaseOf`, which fills in
 * the good and the count, and then add the one field in which they differ.
 */
#include "app/command/shop/ShopCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Shop.h"

namespace lantern::ShopCmd {
namespace {

tutorial::ShopPB purchaseOf(int shopID, int count) {
    tutorial::ShopPB request;
    request.set_shopid(shopID);
    request.set_count(count);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("Shop");
}

void sendReqShopData(int managerID) {
    tutorial::ShopPB request;
    request.set_managerid(managerID);
    send(CTS_REQUEST_SHOP_DATA, request);
}

void sendReqShopBuy(int shopID, int count, bool use) {
    tutorial::ShopPB request = purchaseOf(shopID, count);
    request.set_use(use);
    send(CTS_REQUEST_SHOP_BUY, request);
}

void sendGetAndUseSpeedItem(int shopID, int count, int timeID) {
    tutorial::ShopPB request = purchaseOf(shopID, count);
    request.set_timeid(timeID);
    send(CTS_GET_AND_USE_SPEED_ITEM, request);
}

// Uses a reward list instead of a shop message, because it carries id and amount pairs and no
// good.
void sendReqAddItem(const Amounts& reward) {
    tutorial::RewardListPB request;
    *request.mutable_reward() = toPairs(reward);
    send(CTS_REQUEST_ADD_ITEM, request);
}

}  // namespace lantern::ShopCmd
