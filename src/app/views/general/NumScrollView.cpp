/*
 * Builds one strip of the faces 0 to 9 per digit and slides each strip down until its digit stands
 * in the window, which is one cell high. Existing children mean that the wheels were already
 * built.
 */
#include "app/views/general/NumScrollView.h"

#include <algorithm>
#include <string>

#include "engine/Action.h"
#include "engine/BitmapLabel.h"

namespace lantern {

namespace {

constexpr double rollSeconds = 5;

}  // namespace

void NumScrollView::refreshView(Amount value) {
    value_ = value;
    if (!children().empty()) return;
    // A negative value rolls to a single 0.
    for (const char digit : std::to_string(std::max<Amount>(0, value)))
        addWheel(digit - '0');
}

void NumScrollView::addWheel(int digit) {
    Node& wheel = add();
    Size cell;
    for (int face = 0; face <= 9; ++face) {
        auto& label = wheel.add<BitmapLabel>(std::to_string(face), "power_fnt.fnt");
        cell = label.size();
        label.align(anchor::bottomLeft, {0, face * cell.height});
    }
    wheel.setX(size().width);
    // For a 7 the strip moves down by seven cells.
    wheel.runAction(moveBy(rollSeconds, {0, -digit * cell.height}));
    setSize({size().width + cell.width, cell.height});
}

}  // namespace lantern
