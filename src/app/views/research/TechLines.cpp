/*
 * Draws a link as three bars: down from the prerequisite, across, and down into what it unlocks.
 * Lit bars get the higher order, so they cover dark ones.
 */
#include "app/views/research/TechLines.h"

#include <cmath>

#include "engine/ColorLayer.h"

namespace lantern {
namespace {

constexpr double thickness = 4;
/// Half the gap between two tiers.
constexpr double lastStretch = 18;
constexpr Color lit{209, 154, 53};
constexpr Color dark{77, 92, 107};

}  // namespace

void TechLines::addLink(const Link& link) {
    const Vec2 start = fromScreen({link.from.center().x, link.from.y});
    const Vec2 end = fromScreen({link.to.center().x, link.to.y + link.to.height});
    // Heights grow upwards: an upper edge at 100 puts the crossing at 118.
    const double crossing = end.y + lastStretch;

    addStretch(start, {start.x, crossing}, link.isMet);
    addStretch({start.x, crossing}, {end.x, crossing}, link.isMet);
    addStretch({end.x, crossing}, end, link.isUnlocked);
}

void TechLines::addStretch(Vec2 start, Vec2 end, bool isLit) {
    // The extra thickness carries a bar 2 past both ends, which closes the corners.
    const Size size{std::abs(end.x - start.x) + thickness, std::abs(end.y - start.y) + thickness};
    addChild(make<ColorLayer>(isLit ? lit : dark, size), isLit ? 1 : 0)
        .align(anchor::center, (start + end) / 2);
}

}  // namespace lantern
