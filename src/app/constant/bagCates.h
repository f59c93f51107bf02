/*
 * Keeps the list of categories that the bag shows, and tests an id against that same list, so the
 * two cannot disagree.
 */
#pragma once

#include <algorithm>
#include <array>
#include "app/constant/objectCateID.h"

namespace lantern::objectCateID {

/// The categories of what the bag shows.
inline constexpr std::array bagCates{FOOD_PACKAGE,
                                     WOOD_PACKAGE,
                                     STONE_PACKAGE,
                                     ORE_PACKAGE,
                                     SLIVER_PACKAGE,
                                     GOLD_PACKAGE,
                                     ANOTHER_PACKAGE,
                                     ALLIANCE_GIFT_PACKAGE,
                                     CASINO_TOKEN_PACKAGE,
                                     SEEP_UP_ITEM,
                                     EXPEDITION_ITEM,
                                     MATERIAL,
                                     GEM,
                                     ITEM,
                                     BUFF_ITEM,
                                     EQUIPMENT};

// The categories are scattered over the id space, so this is a linear search and not a range test.
// `EQUIPMENT`, 1001, is found in the last place; `HERO`, 1000, is found nowhere and gives false.
constexpr bool isBagCate(int cateID) {
    return std::ranges::find(bagCates, cateID) != bagCates.end();
}

}  // namespace lantern::objectCateID
