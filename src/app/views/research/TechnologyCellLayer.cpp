/*
 * Turns a category number into a menu row, taking title and icon from TechConfig and the action
 * from a parallel list of openers.
 */
#include "app/views/research/TechnologyCellLayer.h"

#include <array>
#include <cstddef>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/research/ResearchScreens.h"
#include "app/util/rules/i18n.h"
#include "app/views/research/TechConfig.h"

namespace lantern {
namespace {

template <class Route>
void openTree() {
    openScreen(Route{});
}

MenuItem menuItemOf(int category) {
    // One index reads both lists, so the order here must match TechConfig.
    constexpr std::array openers{openTree<CombatTechRoute>, openTree<WallTrapsTechRoute>,
                                 openTree<EconomicsTechRoute>};
    // Category 0 wraps to a huge index, so at() throws for it just as for 4.
    const auto index = static_cast<std::size_t>(category - 1);
    const TechTree& tree = TechConfig.at(index);
    return {.title = i18n(tree.title), .icon = std::string(tree.icon), .callback = openers.at(index)};
}

}  // namespace

TechnologyCellLayer::TechnologyCellLayer(int category) : MenuCell(menuItemOf(category)) {}

}  // namespace lantern
