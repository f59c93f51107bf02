/*
 * Keeps one ShopItem for each shop that was asked for and carries purchases to the server.
 * ReqShopInfo creates the entry and sends the request; the reply reaches rebuild, which refills
 * the entry and dispatches a ShopEvent. Purchase replies take the same path through
 * finishPurchase, which first lifts the busy blocker. A reply for a shop without an entry is
 * dropped, so a shop has to be asked for before anything about it can be stored.
 */
#include "app/models/shop/ShopMgr.h"

#include <algorithm>

#include "app/command/shop/ShopCmd.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/util/rules/i18n.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Shop.h"

namespace lantern {
namespace {

using namespace objectCateID;

constexpr std::array ShopsToAsk{
    SHOP_ITEM,
    BUFF_SHOP_ITEM,
    COIN_EXCHANGE_ITEM,
    ALLIANCE_FUND_SHOP_ITME,
    CITY_LV_REWARD_SHOP_ITEM,
    BUILD_PRISON_SHOP_ITEM,
    BUILD_BATTLE_HALL_SHOP_ITEM,
    BUILD_TAMPLE_SHOP_ITEM,
    GEM_GET_MORE_SHOP_ITEM,
    MATERIAL_GET_MORE_SHOP_ITEM,
    HERO_GET_EXP_SHOP_ITEM,
    VIP_GET_EXP_SHOP_ITEM,
    VIP_ACTIVITY_SHOP_ITEM,
    BATTLE_SLOT_SHOP_ITEM,
    GOBLIN_SHOP_ITEM,
    PVPLOST_SHOP_ITEM,
    HERO_DEATH_SHOP_ITEM,
    TROOP_DEATH_SHOP_ITEM,
};

/// If so, the player has been told.
bool wouldOverflowStorage(int managerID, int shopID) {
    // Only a good with exactly one kind of result can be held back; an unknown good or a mixed
    // pack passes.
    const ShopRow* good = lookup<ShopLT>().find(managerID, shopID);
    return good && good->Result.size() == 1 && BagMgr::yieldsOnlyWhatIsFull(good->Result.front().key);
}

// Looks the good up among the shops' data and reports nothing when it is not found.
void reportUse(int shopID) {
    if (const std::optional<ShopGood> good = ShopLogic::GetInfoByShopID(shopID))
        sharedMgr<DataAnalysisMgr>().BuyAndUseItem(toAmounts(good->result()));
}

}  // namespace

ShopMgr::ShopMgr() {
    ShopCmd::registerallpbfiles();
    onReply(STC_REQUEST_SHOP_DATA_BACK, &ShopMgr::ReqShopInfoRsp);
    onReply(STC_REQUEST_SHOP_BUY_BACK,
            [this](const tutorial::ShopPB& reply) { finishPurchase(reply, reply.shopid()); });
    // This reply is passed on without a good, which leaves the event's shopID empty.
    onReply(STC_GET_AND_USE_SPEED_ITEM_BACK,
            [this](const tutorial::ShopPB& reply) { finishPurchase(reply, std::nullopt); });
    // What is granted arrives as a change of the bag; only a refusal has anything to tell.
    onReply(STC_REQUEST_ADD_ITEM_BACK, [](const tutorial::RewardListPB& reply) {
        if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
    });
    listen(sharedMgr<BuffMgr>(), [this](const RevengeShopEvent& event) { ReqShopInfo(event.shopID); });
}

// The asking stops before the map is emptied; otherwise the next frame would add entries again.
// Replies still on their way then find no entry and are ignored.
void ShopMgr::Refresh() {
    reqShopHandle_.cancel();
    shoplist_.clear();
}

// A second call drops the running round and starts again from the first shop.
void ShopMgr::InitShop() {
    reqShopHandle_.cancel();
    reqShopIndex_ = 0;
    reqShopHandle_ = everyFrame([this](double) {
        ReqShopInfo(ShopsToAsk[reqShopIndex_++]);
        // Cancelling right after the last shop keeps the next frame from reading past the end of
        // the array.
        if (reqShopIndex_ == ShopsToAsk.size()) reqShopHandle_.cancel();
    });
}

// The entry must exist before the reply comes, as rebuild ignores unknown shops. An existing entry
// is left as it is, so its old goods stay readable until then.
void ShopMgr::ReqShopInfo(int managerID) {
    const ShopItem& shop = shoplist_.try_emplace(managerID, managerID).first->second;
    shop.GetInfo();
}

const ShopItem::Tabs* ShopMgr::GetShopInfo(int managerID) const {
    const ShopItem* shop = find(managerID);
    return shop ? &shop->itemlist() : nullptr;
}

const ShopGoods& ShopMgr::goodsOn(int managerID, int detailTab) const {
    // A shared empty list, so that a reference can be returned even when the shop or the tab is
    // missing.
    static const ShopGoods none;
    const ShopItem::Tabs* tabs = GetShopInfo(managerID);
    return tabs && tabs->contains(detailTab) ? tabs->at(detailTab) : none;
}

bool ShopMgr::GetShopOpen(int managerID) const {
    const ShopItem* shop = find(managerID);
    return shop && shop->getShopOpen();
}

Amount ShopMgr::GetShopOpenLastTime(int managerID) const {
    const ShopItem* shop = find(managerID);
    return shop ? shop->getOpenLastTime() : 0;
}

std::string ShopMgr::openingOf(int managerID) const {
    const ShopItem* shop = find(managerID);
    return shop && shop->getShopOpen() ? shop->beginTime() : std::string();
}

bool ShopMgr::GetShopItemLimitnum(int managerID) const {
    // A good with a maximum of 5 and a count of 3 has 2 left and is enough. An unknown shop or an
    // empty tab gives false.
    return std::ranges::any_of(goodsOn(managerID),
                               [](const ShopGood& good) { return purchasesLeft(good) > 0; });
}

void ShopMgr::BuyInShop(int managerID, int shopID, int count, bool use) {
    // Nothing is sent in these cases, so no reply would come to lift the blocker. The shop must be
    // known for the reply to be stored.
    if ((use && wouldOverflowStorage(managerID, shopID)) || !find(managerID))
        return presenter().stopWaiting();
    ShopCmd::sendReqShopBuy(shopID, count, use);
    sharedMgr<DataAnalysisMgr>().ShopBuyItem(shopID, count);
    if (use) reportUse(shopID);
}

void ShopMgr::GetAndUse(int shopID, int timeID, int count) {
    ShopCmd::sendGetAndUseSpeedItem(shopID, count, timeID);
    sharedMgr<DataAnalysisMgr>().ShopBuyItem(shopID);
    reportUse(shopID);
}

void ShopMgr::AddItem(const Amounts& reward) {
    ShopCmd::sendReqAddItem(reward);
}

const ShopItem* ShopMgr::find(int managerID) const {
    const auto shop = shoplist_.find(managerID);
    return shop == shoplist_.end() ? nullptr : &shop->second;
}

void ShopMgr::ReqShopInfoRsp(const tutorial::ShopPB& reply) {
    // A closed shop is a valid answer here: InitShop records that it is closed, and the screens
    // hear of it through the event.
    if (reply.err() == Err_None || reply.err() == Err_Shop_Close)
        rebuild(reply, OperateType::ADD, std::nullopt);
    else
        ErrHandle::Handle(reply.err(),
                          i18n("tip_error_get_shopinfo_fail", {{"errcode", std::to_string(reply.err())}}));
}

void ShopMgr::finishPurchase(const tutorial::ShopPB& reply, std::optional<int> shopID) {
    presenter().stopWaiting();
    if (reply.err() == Err_None)
        rebuild(reply, OperateType::CHANGE, shopID);
    else
        ErrHandle::Handle(reply.err());
}

// The goods are replaced before the event goes out, so a listener that fetches the shop at once
// gets the new ones. References to the old goods are invalid from here on.
void ShopMgr::rebuild(const tutorial::ShopPB& reply, OperateType cause, std::optional<int> shopID) {
    const auto shop = shoplist_.find(reply.managerid());
    if (shop == shoplist_.end()) return;
    shop->second.InitShop(reply);
    dispatch(ShopEvent{cause, reply.managerid(), shopID});
}

}  // namespace lantern
