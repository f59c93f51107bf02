/*
 * Lists one shop's goods and keeps the rows in step with the shop manager's events. An ADD event
 * for this shop rebuilds the whole list, while a CHANGE that names a good redraws just the rows it
 * affects. Both first take a new copy of the goods and index it by shop id, since the rows are
 * matched to records by id and not by place. A timer redraws the countdown each second.
 */
#include "app/controllers/goblin/ExchangeShopController.h"

#include <algorithm>

#include "app/constant/objectCateID.h"
#include "app/controllers/goblin/ShopHeader.h"
#include "app/models/shop/ShopEvents.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/goblin/ExchangeShopCellView.h"
#include "app/views/goblin/ExchangeShopGoldCellView.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

// Only the first condition decides the kind of row, and a good without conditions counts as a
// barter.
bool isGoldGood(const ShopGood& good) {
    return !good.cond().empty() && good.cond(0).key() == objectCateID::GOLD;
}

/// The object that a row's price is paid in; absent for a good without a price.
std::optional<int> priceObject(const ShopGood& good) {
    if (good.cond().empty()) return std::nullopt;
    return good.cond(0).key();
}

// The cast holds because refreshListView inserts just two kinds of row. A third kind would need
// its own branch here and in refreshCellView.
const ShopGood& goodOf(Node& row) {
    if (const auto* bundle = dynamic_cast<GoldBundleCell*>(&row)) return bundle->good();
    return static_cast<ExchangeShopCellView&>(row).good();
}

}  // namespace

ExchangeShopController::ExchangeShopController(int allshopid)
    : SimpleControllerBase("exchange_shop_main.json"), allshopid_(allshopid) {
    setTitle(i18n(allshopid == objectCateID::GOBLIN_SHOP_ITEM ? "obj_exchange_obj" : "title_revenge_shop"));
    showShopHeader(*this);
}

void ExchangeShopController::viewDidLoad() {
    listen(sharedMgr<ShopMgr>(), [this](const ShopEvent& event) { onShopEvent(event); });
    refreshListView();
    updateTime();
    every(1, [this] { updateTime(); });
}

void ExchangeShopController::onShopEvent(const ShopEvent& event) {
    if (event.managerID != allshopid_) return;
    if (event.type == OperateType::ADD)
        refreshListView();
    else if (event.type == OperateType::CHANGE && event.shopID)
        refreshCellView(*event.shopID);
}

// The map holds indexes into goods_, so the two must be renewed together. If a shop id came twice,
// the later place would win.
void ExchangeShopController::refreshData() {
    goods_ = sharedMgr<ShopMgr>().goodsOn(allshopid_);
    positions_.clear();
    for (std::size_t place = 0; place < goods_.size(); ++place)
        positions_[goods_[place].shopid()] = place;
}

void ExchangeShopController::refreshListView() {
    refreshData();
    UIListView& rows = list("list_goods");
    rows.removeAllItems();
    // Drawn before they join the list, which takes their heights as they come.
    for (const ShopGood& good : goods_) {
        if (isGoldGood(good)) {
            auto cell = make<ExchangeShopGoldCellView>();
            cell->refreshView(good, objectCateID::GOBLIN_SHOP_ITEM);
            rows.insertRowView(cell);
        } else {
            auto cell = make<ExchangeShopCellView>();
            cell->refreshView(good);
            rows.insertRowView(cell);
        }
    }
}

/// Each affected row is drawn from the new record of its own good. Should a good have gone, the list is made
/// again.
void ExchangeShopController::refreshCellView(int shopid) {
    // Comes before any reference into goods_ is taken, because replacing the vector would leave
    // such references dangling.
    refreshData();
    const auto bought = positions_.find(shopid);
    if (bought == positions_.end()) return refreshListView();
    const ShopGood& good = goods_[bought->second];
    const std::optional<int> paidIn = priceObject(good);
    // Absent when the good gives nothing, and then it matches no row, since rows without a price
    // are skipped before the comparison counts.
    const std::optional<int> given =
        good.result().empty() ? std::nullopt : std::optional(good.result(0).key());

    UIListView& rows = list("list_goods");
    for (Node* row : rows.rows<Node>()) {
        const ShopGood& shown = goodOf(*row);
        const std::optional<int> rowPrice = priceObject(shown);
        // A purchase changes the stock of what was paid and of what was received. If it costs
        // object 5 and gives object 9, rows priced in 5 or in 9 are redrawn; a row priced in 7
        // stays as it is.
        if (!rowPrice || (rowPrice != paidIn && rowPrice != given)) continue;
        const auto place = positions_.find(shown.shopid());
        // Returns at once, because the rebuild removes the very rows that this loop walks over.
        if (place == positions_.end()) return refreshListView();
        const ShopGood& fresh = goods_[place->second];
        if (auto* bundle = dynamic_cast<GoldBundleCell*>(row))
            bundle->refreshView(fresh, objectCateID::GOBLIN_SHOP_ITEM);
        else
            static_cast<ExchangeShopCellView*>(row)->refreshView(fresh);
    }
}

void ExchangeShopController::updateTime() {
    showShopCountdown(*this, allshopid_);
}

}  // namespace lantern
