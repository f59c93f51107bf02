/*
 * Gives shop and bag a category bar each and shows the one that belongs to the chosen list.
 * Changing the list also returns both bars and the category itself to the first place.
 */
#include "app/controllers/item/ShopBagviewController.h"

#include "app/util/rules/i18n.h"
#include "app/views/TabBar/TabBarFiveBtnLayer.h"
#include "app/views/TabBar/TabBarFourBtnLayer.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"

namespace lantern {

void ShopBagviewController::viewDidLoad() {
    ItemListsController::viewDidLoad();
    addListTabs();
    // Both pointers must be set before showCategoriesOf, which uses the two bars whichever list is
    // chosen.
    shopCategories_ = &widget("panel_categories").add<TabBarFiveBtnLayer>();
    bagCategories_ = &widget("panel_categories").add<TabBarFourBtnLayer>();
    nameCategories(*shopCategories_);
    nameCategories(*bagCategories_);
    showCategoriesOf(ShopType::Shop);
}

void ShopBagviewController::addListTabs() {
    auto& tabs = widget("panel_lists").add<TabBarTwoBtnLayer>();
    tabs.setTitle({.title1 = i18n("items_bag"), .title2 = i18n("items_shop")});
    tabs.setLeftBtnListener([this] { chooseList(ShopType::Bag); });
    tabs.setRightBtnListener([this] { chooseList(ShopType::Shop); });
    // The base class starts with the shop, which is the right tab here.
    tabs.showSelected(TabBarTwoBtnLayer::rightTag);
}

void ShopBagviewController::chooseList(ShopType list) {
    showCategoriesOf(list);
    // This does nothing if the first category is already chosen, so showList has to follow to fill
    // the rows in either case.
    showCategory(firstCategoryTag);
    showList(list);
}

void ShopBagviewController::showCategoriesOf(ShopType list) {
    shopCategories_->setVisible(list == ShopType::Shop);
    bagCategories_->setVisible(list == ShopType::Bag);
    shopCategories_->showSelected(firstCategoryTag);
    bagCategories_->showSelected(firstCategoryTag);
}

}  // namespace lantern
