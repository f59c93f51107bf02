/*
 * Ties the routes of the item screens to the classes that show them. ResourceGetController and
 * PropGetController take their route in the constructor because they need its fields, while the
 * controllers for the shop, bag and buff lists take no arguments.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/item/BuffShopController.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/controllers/item/ItemsViewController.h"
#include "app/controllers/item/PropGetController.h"
#include "app/controllers/item/ResourceGetController.h"
#include "app/controllers/item/ShopBagviewController.h"
#include "app/views/item/PropWindow.h"

namespace lantern {

void addItemRoutes(ScreenRegistry& registry) {
    registry.add<ShopBagRoute, ShopBagviewController>();
    registry.add<ItemsViewRoute, ItemsViewController>();
    registry.add<BuffShopRoute, BuffShopController>();
    registry.add<ResourceGetRoute, ResourceGetController>();
    registry.add<PropGetRoute, PropGetController>();
    registry.add<PropWindowRoute, PropWindow>();
}

}  // namespace lantern
