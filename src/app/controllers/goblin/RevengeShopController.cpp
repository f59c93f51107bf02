/*
 * Shows one revenge shop through recycled rows, which are given a full set of row data on each
 * change. An ADD event for this shop shows the list anew, and a CHANGE that names a good updates
 * the rows already bound. Events of other shops are dropped by their manager id. The countdown is
 * drawn once on loading and then every second.
 */
#include "app/controllers/goblin/RevengeShopController.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/goblin/ShopHeader.h"
#include "app/models/shop/ShopEvents.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/i18n.h"

namespace lantern {

RevengeShopController::RevengeShopController(int allshopid)
    : SimpleControllerBase("revenge_shop_main.json"), allshopid_(allshopid) {
    setTitle(i18n(titleKey(allshopid)));
    showShopHeader(*this);
}

// Static, so a title can be had without building the screen. An id outside the listed ones gets
// the general revenge title.
std::string RevengeShopController::titleKey(int managerID) {
    using namespace objectCateID;
    switch (managerID) {
        case PVPLOST_SHOP_ITEM: return "title_pvp_shop";
        case HERO_DEATH_SHOP_ITEM: return "title_hero_shop";
        case TROOP_DEATH_SHOP_ITEM: return "title_troop_shop";
        case GOBLIN_SHOP_ITEM: return "obj_exchange_obj";
        default: return "title_revenge_shop";
    }
}

void RevengeShopController::viewDidLoad() {
    // The rows need their recycler before they are given anything to show.
    rows_.bind(recycler("list_goods"));
    rows_.show(refreshData());
    listen(sharedMgr<ShopMgr>(), [this](const ShopEvent& event) { onShopEvent(event); });
    updateTime();
    every(1, [this] { updateTime(); });
}

void RevengeShopController::onShopEvent(const ShopEvent& event) {
    if (event.managerID != allshopid_) return;
    if (event.type == OperateType::ADD)
        rows_.show(refreshData());
    else if (event.type == OperateType::CHANGE && event.shopID)
        rows_.update(refreshData());
}

// Builds the whole set anew from the shop manager and keeps no copy in the controller. Each entry
// carries the shop's id beside its good.
std::vector<RevengeShopGoldCellView::Data> RevengeShopController::refreshData() const {
    std::vector<RevengeShopGoldCellView::Data> goods;
    for (const ShopGood& good : sharedMgr<ShopMgr>().goodsOn(allshopid_))
        goods.push_back({.data = good, .allshopid = allshopid_});
    return goods;
}

void RevengeShopController::updateTime() {
    showShopCountdown(*this, allshopid_);
}

}  // namespace lantern
