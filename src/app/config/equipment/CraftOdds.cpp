/*
 * Groups the spent units by colour, then gives each richer colour a chance that shrinks with its
 * distance from the poorest.
 */
#include "app/config/equipment/CraftOdds.h"

#include <cmath>

#include "app/config/ItemLibClassify.h"

namespace lantern::CraftOdds {

Colors GetColor(int objectID) {
    return ItemLibClassify::GetPropertyColor(objectID).value_or(Colors::WHITE);
}

Odds GetRate(const Amounts& materials) {
    std::map<Colors, double> unitsOfColor;
    double total = 0;
    for (const auto& [materialID, units] : materials) {
        if (units <= 0) continue;
        unitsOfColor[GetColor(materialID)] += static_cast<double>(units);
        total += static_cast<double>(units);
    }
    if (unitsOfColor.empty()) return {};

    // The map is ordered by colour, so its first key is the lowest.
    const Colors poorest = unitsOfColor.begin()->first;
    Odds odds{{poorest, 1}};
    for (const auto& [color, units] : unitsOfColor) {
        if (color == poorest) continue;
        // With 3 white units and 1 a single step above, the total is 4: the richer colour gets 1 /
        // 4 = 0.25 and white keeps 0.75. Two steps above, it would get 1 / 16.
        odds[color] = units / std::pow(total, qualityLevel(color) - qualityLevel(poorest));
        odds[poorest] -= odds[color];
    }
    return odds;
}

}  // namespace lantern::CraftOdds
