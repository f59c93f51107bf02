#pragma once

#include "app/controllers/item/ItemListsController.h"

namespace lantern {

/// The plainer items screen: shop and bag share one bar of categories, and the chosen one holds for both.
class ItemsViewController : public ItemListsController {
private:
    void viewDidLoad() override;
};

}  // namespace lantern
