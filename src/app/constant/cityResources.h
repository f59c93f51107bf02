#pragma once

#include <algorithm>
#include <array>

#include "app/constant/objectCateID.h"

namespace lantern {

/// What a city makes and stores, as against what the player holds.
inline constexpr std::array cityResources{objectCateID::FOOD, objectCateID::WOOD, objectCateID::STONE,
                                          objectCateID::ORE, objectCateID::SILVER};

constexpr bool isCityResource(int objectID) {
    return std::ranges::find(cityResources, objectID) != cityResources.end();
}

}  // namespace lantern
