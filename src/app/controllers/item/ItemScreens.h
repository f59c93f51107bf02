#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/constant/objectCateID.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The items screen of the bottom bar: the general shop and the bag.
struct ShopBagRoute {};

/// The plainer form of that screen, which no button opens.
struct ItemsViewRoute {};

/// Every kind of buff with its running time.
struct BuffShopRoute {};

/// The packs and chests of a resource that the player lacks.
struct ResourceGetRoute {
    int resourceID = objectCateID::STONE;
};

/// The get-more screen: the catalogue of one shop.
struct PropGetRoute {
    int managerid = objectCateID::SHOP_ITEM;
    std::string title{};
    /// Whether the rows use what is owned and else buy and use it; otherwise they buy into the bag.
    bool isCanUse = false;
    /// The hero that experience items are for.
    std::optional<IdPair> heroid{};
};

/// The window that offers one item which a screen needs.
struct PropWindowRoute {
    int objID = 0;
    std::optional<std::string> title{};
    /// What the button does while the item is owned.
    std::function<void()> useCallback{};
    /// The caller's own way to buy and use the item. Without one, a missing item is bought into the bag.
    std::function<void()> funUse{};
};

}  // namespace lantern
