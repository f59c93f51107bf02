/*
 * Keeps one list of rows in step with a chosen source, shop or bag, and a chosen category. A
 * change of either choice, and events from the two managers, lead to currentRows, which builds the
 * records anew. They are then handed over either as a fresh list or as an update of the shown one,
 * and the empty hint is set after both.
 */
#include "app/controllers/item/ItemListsController.h"

#include <algorithm>

#include "app/models/item/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/readingOrder.h"
#include "app/util/view/holdings.h"
#include "app/views/TabBar/TabBar.h"

namespace lantern {

void ItemListsController::viewDidLoad() {
    setTitle(i18n("items_proptitle"));
    rows_.bind(recycler("list_items"));
    showFromTop();

    listen(sharedMgr<ShopMgr>(), [this](const ShopEvent& event) { onShopChanged(event); });
    listen(sharedMgr<BagMgr>(), [this](const BagEvent& event) { onBagChanged(event); });
}

void ItemListsController::nameCategories(TabBar& bar) {
    bar.setTitle({.title1 = i18n("items_type_special"),
                  .title2 = i18n("items_type_resource"),
                  .title3 = i18n("items_type_speedup"),
                  .title4 = i18n("items_type_war"),
                  .title5 = i18n("items_type_treasure"),
                  .listener = [this](int tag) { showCategory(tag); }});
}

void ItemListsController::showList(ShopType list) {
    shopType_ = list;
    showFromTop();
}

// Tags count from firstCategoryTag, so tag 1 gives Special_S and tag 3 the value two above it. The
// DetailTabs values must therefore follow the order of the titles in nameCategories. Choosing the
// current category again leaves the list as it is.
void ItemListsController::showCategory(int tag) {
    const DetailTabs category{static_cast<int>(DetailTabs::Special_S) + tag - firstCategoryTag};
    if (category == itemType_) return;
    itemType_ = category;
    showFromTop();
}

void ItemListsController::onShopChanged(const ShopEvent& event) {
    if (event.managerID != objectCateID::SHOP_ITEM) return;
    if (event.type == OperateType::ADD)
        showFromTop();
    else
        refreshInPlace();
}

void ItemListsController::onBagChanged(const BagEvent& event) {
    // The records are still those from before the event, so an item that was just used up is found
    // here. The test is limited to the bag because shop rows keep a shop id in objID, which must
    // not be compared with an item id.
    const bool isListed = shopType_ == ShopType::Bag &&
                          std::ranges::count(rows_.records(), event.ObjectID, &ItemsCell::Data::objID) > 0;
    if (isListed && ownedCount(event.ObjectID) == 0)
        showFromTop();
    else
        refreshInPlace();
}

void ItemListsController::showFromTop() {
    rows_.show(currentRows());
    showEmptyHint();
}

void ItemListsController::refreshInPlace() {
    rows_.update(currentRows());
    showEmptyHint();
}

void ItemListsController::showEmptyHint() {
    label("lab_empty").setVisible(shopType_ == ShopType::Bag && rows_.records().empty());
}

std::vector<ItemsCell::Data> ItemListsController::currentRows() const {
    std::vector<ItemsCell::Data> rows;
    if (shopType_ == ShopType::Shop) {
        auto goods = sharedMgr<ShopMgr>().goodsOn(objectCateID::SHOP_ITEM, static_cast<int>(itemType_));
        // A good that yields exactly one item is ordered by that item; bundles and goods without a
        // result are passed with key 0.
        sortForReading(
            goods, [](const ShopGood& good) { return good.result_size() == 1 ? good.result(0).key() : 0; });
        for (const ShopGood& good : goods)
            rows.push_back({.objID = good.shopid(), .price = priceOf(good)});
    } else {
        auto bag = sharedMgr<BagMgr>().GetSortShopBagInfo();
        sortForReading(bag[itemType_], [](const BagRow& item) { return item.GoodID.ObjectID; });
        // Bag rows carry no price, which sets them apart from the shop rows above.
        for (const BagRow& item : bag[itemType_])
            rows.push_back({.objID = item.GoodID.ObjectID});
    }
    return rows;
}

}  // namespace lantern
