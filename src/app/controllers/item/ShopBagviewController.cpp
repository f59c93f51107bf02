#include "app/controllers/item/ShopBagviewController.h"

#include <algorithm>

#include "app/models/item/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/TabBar/TabBarFiveBtnLayer.h"
#include "app/views/TabBar/TabBarFourBtnLayer.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"

namespace lantern {

namespace {

constexpr int firstTag = 1;

DetailTabs categoryOf(int tag) {
    return static_cast<DetailTabs>(static_cast<int>(DetailTabs::Special_S) + tag - firstTag);
}

}  // namespace

void ShopBagviewController::viewDidLoad() {
    setTitle(i18n("items_proptitle"));
    addListTabs();
    shopCategories_ = &widget("panel_categories").add<TabBarFiveBtnLayer>();
    bagCategories_ = &widget("panel_categories").add<TabBarFourBtnLayer>();
    nameCategories(*shopCategories_);
    nameCategories(*bagCategories_);
    rows_.bind(recycler("list_items"));
    chooseList(ShopType::Shop);

    listen(sharedMgr<ShopMgr>(), [this](const ShopEvent& event) { onShopChanged(event); });
    listen(sharedMgr<BagMgr>(), [this](const BagEvent& event) { onBagChanged(event); });
}

void ShopBagviewController::addListTabs() {
    auto& tabs = widget("panel_lists").add<TabBarTwoBtnLayer>();
    tabs.setTitle({.title1 = i18n("items_bag"), .title2 = i18n("items_shop")});
    tabs.setLeftBtnListener([this] { chooseList(ShopType::Bag); });
    tabs.setRightBtnListener([this] { chooseList(ShopType::Shop); });
    tabs.showSelected(TabBarTwoBtnLayer::rightTag);
}

void ShopBagviewController::nameCategories(TabBar& bar) {
    bar.setTitle({.title1 = i18n("items_type_special"),
                  .title2 = i18n("items_type_resource"),
                  .title3 = i18n("items_type_speedup"),
                  .title4 = i18n("items_type_war"),
                  .title5 = i18n("items_type_treasure"),
                  .listener = [this](int tag) { chooseCategory(categoryOf(tag)); }});
}

void ShopBagviewController::chooseList(ShopType list) {
    shopType_ = list;
    itemType_ = categoryOf(firstTag);
    shopCategories_->setVisible(list == ShopType::Shop);
    bagCategories_->setVisible(list == ShopType::Bag);
    shopCategories_->showSelected(firstTag);
    bagCategories_->showSelected(firstTag);
    showFromTop();
}

void ShopBagviewController::chooseCategory(DetailTabs category) {
    if (category == itemType_) return;
    itemType_ = category;
    showFromTop();
}

void ShopBagviewController::onShopChanged(const ShopEvent& event) {
    if (event.managerID != objectCateID::SHOP_ITEM) return;
    if (event.type == OperateType::ADD)
        showFromTop();
    else
        refreshInPlace();
}

void ShopBagviewController::onBagChanged(const BagEvent& event) {
    const bool isListed = shopType_ == ShopType::Bag &&
                          std::ranges::count(rows_.records(), event.ObjectID, &ItemsCell::Data::objID) > 0;
    if (isListed && ownedCount(event.ObjectID) == 0)
        showFromTop();
    else
        refreshInPlace();
}

void ShopBagviewController::showFromTop() {
    rows_.show(currentRows());
    showEmptyHint();
}

void ShopBagviewController::refreshInPlace() {
    rows_.update(currentRows());
    showEmptyHint();
}

void ShopBagviewController::showEmptyHint() {
    label("lab_empty").setVisible(shopType_ == ShopType::Bag && rows_.records().empty());
}

std::vector<ItemsCell::Data> ShopBagviewController::currentRows() const {
    std::vector<ItemsCell::Data> rows;
    if (shopType_ == ShopType::Shop) {
        for (const ShopGood& good :
             sharedMgr<ShopMgr>().goodsOn(objectCateID::SHOP_ITEM, static_cast<int>(itemType_)))
            rows.push_back({.objID = good.shopid(), .price = priceOf(good)});
    } else {
        auto bag = sharedMgr<BagMgr>().GetSortShopBagInfo();
        for (const BagRow& item : bag[itemType_])
            rows.push_back({.objID = item.GoodID.ObjectID});
    }
    return rows;
}

}  // namespace lantern
