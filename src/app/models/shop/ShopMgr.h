#pragma once

#include <array>
#include <map>
#include <optional>

#include "app/config/Amounts.h"
#include "app/constant/objectCateID.h"
#include "app/models/Manager.h"
#include "app/models/shop/ShopEvents.h"
#include "app/models/shop/ShopItem.h"

namespace lantern {

/// Mirrors the shops, each by its manager id in `objectCateID`. A `shopID` names a good, never a shop.
/// Every reply replaces a shop's goods, so screens keep ids and ask again on a ShopEvent.
class ShopMgr : public Manager {
public:
    ShopMgr();
    void Refresh() override;

    /// Asks for every shop, one in each frame.
    void InitShop();
    void ReqShopInfo(int managerID);

    /// Null for a shop that was never asked for.
    const ShopItem::Tabs* GetShopInfo(int managerID) const;
    /// One tab of a shop; empty if there is none.
    const ShopGoods& goodsOn(int managerID, int detailTab = 0) const;
    const std::map<int, ShopItem>& GetAllShopInfo() const { return shoplist_; }
    bool GetShopOpen(int managerID) const;
    Amount GetShopOpenLastTime(int managerID) const;
    /// When the shop's present opening began; empty while it is closed or not yet known.
    std::string openingOf(int managerID) const;
    /// Whether anything on tab 0 can still be bought.
    bool GetShopItemLimitnum(int managerID) const;

    static constexpr std::array<int, 3> getRevengeShopidList() {
        using namespace objectCateID;
        return {PVPLOST_SHOP_ITEM, HERO_DEATH_SHOP_ITEM, TROOP_DEATH_SHOP_ITEM};
    }

    // The caller starts the busy blocker, and these see that it is lifted.

    /// With `use`, a pack of a resource whose storage is full is not bought.
    void BuyInShop(int managerID, int shopID, int count, bool use = false);
    /// Buys speed-ups and spends them on one job.
    void GetAndUse(int shopID, int timeID, int count);

    /// For developers: asks the server to grant objects.
    void AddItem(const Amounts& reward);

private:
    const ShopItem* find(int managerID) const;
    void ReqShopInfoRsp(const tutorial::ShopPB& reply);
    void finishPurchase(const tutorial::ShopPB& reply, std::optional<int> shopID);
    void rebuild(const tutorial::ShopPB& reply, OperateType cause, std::optional<int> shopID);

    std::map<int, ShopItem> shoplist_;
    std::size_t reqShopIndex_ = 0;
    Ticket reqShopHandle_;
};

}  // namespace lantern
