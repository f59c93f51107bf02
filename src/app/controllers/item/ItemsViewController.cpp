/*
 * Adds two tabs and a bar of categories to the shared item list. The base must load first, since
 * it binds the rows that the tab listeners fill.
 */
#include "app/controllers/item/ItemsViewController.h"

#include "app/util/rules/i18n.h"
#include "app/views/TabBar/TabBarFiveBtnLayer.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"

namespace lantern {

void ItemsViewController::viewDidLoad() {
    ItemListsController::viewDidLoad();
    auto& lists = widget("panel_lists").add<TabBarTwoBtnLayer>();
    lists.setTitle({.title1 = i18n("items_shop"), .title2 = i18n("items_bag")});
    lists.setLeftBtnListener([this] { showList(ShopType::Shop); });
    lists.setRightBtnListener([this] { showList(ShopType::Bag); });
    nameCategories(widget("panel_categories").add<TabBarFiveBtnLayer>());
}

}  // namespace lantern
