#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/models/queue/TimerItem.h"
#include "base/Numbers.h"
#include "protocol/proto/ShopPB.pb.h"

namespace lantern {

using ShopGood = tutorial::ShopItemPB;
using ShopGoods = std::vector<ShopGood>;

/// What one costs, in the shop's own currency; 0 for a good without a price.
inline Amount priceOf(const ShopGood& good) {
    return good.cond().empty() ? 0 : good.cond(0).value();
}

/// Means something only on tab 0, where a good with none left is sold out. Other goods carry no limit.
inline int purchasesLeft(const ShopGood& good) {
    return good.limitdata().maxcount() - good.limitdata().count();
}

/// One whole shop, as the server last sent it. It asks again by itself when its open window runs out.
class ShopItem {
public:
    /// By `detailTab`, each in the server's order.
    using Tabs = std::map<int, ShopGoods>;

    explicit ShopItem(int managerID);

    void InitShop(const tutorial::ShopPB& reply);
    void GetInfo() const;

    const Tabs& itemlist() const { return itemlist_; }
    bool getShopOpen() const { return open_; }
    Amount getOpenLastTime() const { return remaining_; }
    const std::string& beginTime() const { return beginTime_; }
    const std::string& endTime() const { return endTime_; }

private:
    void InitOpenTime(const tutorial::ShopPB& reply);

    int managerID_;
    Tabs itemlist_;
    std::string beginTime_;
    std::string endTime_;
    bool open_ = false;
    Amount remaining_ = 0;
    TimerItem timer_;
};

}  // namespace lantern
