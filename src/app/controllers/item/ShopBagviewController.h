#pragma once

#include "app/controllers/item/ItemListsController.h"

namespace lantern {

/// The items screen of the bottom bar. Shop and bag each have categories of their own, and start on the
/// first.
class ShopBagviewController : public ItemListsController {
private:
    void viewDidLoad() override;
    void addListTabs();
    void chooseList(ShopType list);
    void showCategoriesOf(ShopType list);

    TabBar* shopCategories_ = nullptr;
    TabBar* bagCategories_ = nullptr;
};

}  // namespace lantern
