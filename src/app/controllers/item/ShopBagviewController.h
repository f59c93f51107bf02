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

/// The items screen: the general shop and the bag, each split into tabs. It asks the server for nothing, so
/// the shop stays empty until its goods have arrived.
class ShopBagviewController : public SimpleControllerBase {
public:
    ShopBagviewController() : SimpleControllerBase("shop_bag_view.json") {}

private:
    enum class ShopType { Shop, Bag };

    void viewDidLoad() override;
    void addListTabs();
    void nameCategories(TabBar& bar);

    void chooseList(ShopType list);
    void chooseCategory(DetailTabs category);
    void onShopChanged(const ShopEvent& event);
    void onBagChanged(const BagEvent& event);

    void showFromTop();
    void refreshInPlace();
    void showEmptyHint();
    std::vector<ItemsCell::Data> currentRows() const;

    ShopType shopType_ = ShopType::Shop;
    DetailTabs itemType_ = DetailTabs::Special_S;
    TabBar* shopCategories_ = nullptr;
    TabBar* bagCategories_ = nullptr;
    RecycledRows<ItemsCell, ItemsCell::Data> rows_;
};

}  // namespace lantern
