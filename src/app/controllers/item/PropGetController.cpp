/*
 * Shows the goods of one shop in rows whose class depends on the route: ResourceItemCell when
 * items can be used, otherwise PropItemCell, which asks for a count and buys. The records are
 * built once when the screen loads. Bag events then just refresh the rows, which read the owned
 * count again in setData.
 */
#include "app/controllers/item/PropGetController.h"

#include <utility>
#include <vector>

#include "app/config/shop/ShopLT.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/view/holdings.h"
#include "app/views/item/ResourceItemCell.h"
#include "app/views/item/itemCounts.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

namespace {

using Good = ResourceItemCell::Data;

/// A row that only buys into the bag. Its good may be many pieces of one item.
class PropItemCell : public ItemRow {
public:
    void setData(const Good& good) {
        good_ = good;
        showObject(good.objID);
        // The price must be set here; showCatalogue fills it from priceOf for every record.
        offerBuy(*good.price);
        // A good unknown to the shop table counts as having no contents, and its row then shows no
        // owned count. Otherwise the first content stands for the good.
        const Yields contents = lookup<ShopLT>().GetResult(good.managerID, good.objID).value_or(Yields{});
        if (!contents.empty()) showOwned(ownedCount(contents.front().key));
    }

private:
    void btnBuyCheck() override {
        // The good is copied because this row may have been given another record by the time the
        // count is answered.
        askHowManyToBuy(good_.objID, *good_.price, [good = good_](int count) {
            sharedMgr<ShopMgr>().BuyInShop(good.managerID, good.objID, count);
        });
    }

    Good good_;
};

template <class Row>
void showCatalogue(UIListViewEx& list, const PropGetRoute& route) {
    std::vector<Good> goods;
    for (const ShopGood& good : ShopLogic::GetShopItemList(route.managerid))
        goods.push_back({good.shopid(), priceOf(good), route.managerid, route.heroid});

    RecycledRows<Row, Good> rows;
    rows.bind(list);
    rows.show(std::move(goods));
}

}  // namespace

void PropGetController::viewDidLoad() {
    setTitle(route_.title);
    UIListViewEx& goods = recycler("list_items");
    if (route_.isCanUse)
        showCatalogue<ResourceItemCell>(goods, route_);
    else
        showCatalogue<PropItemCell>(goods, route_);

    listen(sharedMgr<BagMgr>(), [&goods](const BagEvent&) { goods.refreshData(); });
}

}  // namespace lantern
