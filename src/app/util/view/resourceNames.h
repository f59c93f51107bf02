#pragma once

#include <map>
#include <string>
#include "app/constant/objectCateID.h"

namespace lantern {

/// What the picture of each city resource, and the widgets that show it, are named after.
inline const std::map<int, std::string> resourceNames{
    {objectCateID::FOOD, "food"}, {objectCateID::WOOD, "wood"},     {objectCateID::STONE, "stone"},
    {objectCateID::ORE, "ore"},   {objectCateID::SILVER, "silver"},
};

}  // namespace lantern
