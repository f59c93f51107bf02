/*
 * Sizes and places a bar along the edge of a view in proportion to how much of the content shows,
 * and fades it out on request.
 */
#include "framework/ui/ScrollBar.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr int barOpacity = 128;
constexpr double verticalFadeSeconds = 0.3;
constexpr double horizontalFadeSeconds = 1.5;

}  // namespace

ScrollBar::ScrollBar(std::string_view image, Axis axis) : NineSlice(image), axis_(axis) {
    setVisible(false);
}

void ScrollBar::follow(const Rect& view, const Rect& content) {
    const bool vertical = axis_ == Axis::Vertical;
    const double window = vertical ? view.height : view.width;
    const double whole = vertical ? content.height : content.width;
    // A fade still running would go on to hide the bar, so it is stopped before the opacity is
    // restored.
    stopAllActions();
    setOpacity(barOpacity);
    setVisible(whole > window);
    if (!isVisible()) return;

    const double thickness = vertical ? frame().size.width : frame().size.height;
    // A window of 200 over content of 800 gives a length of 50, if the bar is no thicker. Scrolled
    // by 300 of the possible 600, it starts at 300 * 150 / 600 = 75.
    const double length = std::max(thickness, window * window / whole);
    const double scrolled = vertical ? view.y - content.y : view.x - content.x;
    const double start = scrolled * (window - length) / (whole - window);
    const Rect box = vertical ? Rect(view.right() - thickness, view.y + start, thickness, length)
                              : Rect(view.x + start, view.y, length, thickness);
    setSize(box.size());
    setPosition(box.center());
}

void ScrollBar::fadeAway() {
    runAction(
        sequence(fadeOut(axis_ == Axis::Vertical ? verticalFadeSeconds : horizontalFadeSeconds), hide()));
}

}  // namespace lantern
