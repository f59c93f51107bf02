/*
 * Turns a shop reply into goods grouped by tab, an opening state and a countdown whose end
 * requests the shop again.
 */
#include "app/models/shop/ShopItem.h"

#include "app/command/shop/ShopCmd.h"
#include "app/config/TextRules.h"
#include "app/constant/ErrDefine.h"

namespace lantern {

ShopItem::ShopItem(int managerID) : managerID_(managerID) {
    // The listener holds `this`, so the item must stay where it was built; ShopMgr constructs it
    // inside its map.
    timer_.addStopEventListener([this] { GetInfo(); });
}

void ShopItem::InitShop(const tutorial::ShopPB& reply) {
    open_ = reply.err() != Err_Shop_Close;
    if (open_) InitOpenTime(reply);
    beginTime_ = reply.begintime();
    endTime_ = reply.endtime();

    itemlist_.clear();
    for (const ShopGood& good : reply.shopitem())
        itemlist_[good.detailtab()].push_back(good);
}

void ShopItem::GetInfo() const {
    ShopCmd::sendReqShopData(managerID_);
}

void ShopItem::InitOpenTime(const tutorial::ShopPB& reply) {
    const auto now = convertToSecondByTimeStr(reply.systime());
    const auto end = convertToSecondByTimeStr(reply.endtime());
    // Both times come from the reply, so the device's clock plays no part: 10:00:00 to 10:00:30
    // leaves 30 seconds.
    remaining_ = now && end ? *end - *now : 0;
    // Counting an unreadable window as over would have the shop ask again every second.
    if (now && end)
        timer_.start(remaining_, [this](Amount left) { remaining_ = left; });
    else
        timer_.removeTime();
}

}  // namespace lantern
