#pragma once

#include <vector>

#include "app/constant/WholeDefine.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/views/item/ItemsCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

class TabBar;
struct BagEvent;
struct ShopEvent;

/// Lists one category of the general shop or of the bag; a subclass adds the tabs that choose. It asks the
/// server for nothing, so the shop stays empty until its goods have arrived.
class ItemListsController : public SimpleControllerBase {
protected:
    enum class ShopType { Shop, Bag };
    static constexpr int firstCategoryTag = 1;

    ItemListsController() : SimpleControllerBase("shop_bag_view.json") {}

    /// Starts on the shop's first category.
    void viewDidLoad() override;
    void nameCategories(TabBar& bar);
    void showList(ShopType list);
    void showCategory(int tag);

private:
    void onShopChanged(const ShopEvent& event);
    void onBagChanged(const BagEvent& event);

    void showFromTop();
    void refreshInPlace();
    void showEmptyHint();
    std::vector<ItemsCell::Data> currentRows() const;

    ShopType shopType_ = ShopType::Shop;
    DetailTabs itemType_ = DetailTabs::Special_S;
    RecycledRows<ItemsCell, ItemsCell::Data> rows_;
};

}  // namespace lantern
