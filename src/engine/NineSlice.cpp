/*
 * Draws one picture as nine pieces, so that the corners keep their size while the rest stretches.
 * `middle` settles which part stretches, and `stretched` turns the cuts of the picture into those
 * of the box, once for each axis.
 */
#include "engine/NineSlice.h"

#include <array>

#include "engine/Canvas.h"

namespace lantern {
namespace {

/// The four lines that cut a length into two margins and a middle.
using Cuts = std::array<double, 4>;

// Margins of 10 and 20 in a length of 100 give cuts at 0, 10, 80 and 100. In a length of 15 they
// are halved, and the middle vanishes: 0, 5, 5, 15.
Cuts stretched(const Cuts& picture, double length) {
    const double before = picture[1];
    const double after = picture[3] - picture[2];
    const double squeeze = before + after > length ? length / (before + after) : 1;
    return {0, before * squeeze, length - after * squeeze, length};
}

}  // namespace

void NineSlice::setCapInsets(const Rect& middle) {
    capInsets_ = middle;
    redraw();
}

Rect NineSlice::middle() const {
    const Size picture = frame().size;
    // Clipping to the picture keeps the cuts in ascending order.
    const Rect given =
        (capInsets_.empty() ? frame().capInsets.value_or(Rect()) : capInsets_).intersection(Rect(picture));
    return given.empty() ? Rect(picture.at({1.0 / 3, 1.0 / 3}), picture * (1.0 / 3)) : given;
}

void NineSlice::drawPicture(Canvas& canvas) const {
    const Size box = size();
    if (!canvas.visibleRect().intersects(Rect(box))) return;

    const Rect center = middle();
    const Cuts columns{0, center.x, center.right(), frame().size.width};
    const Cuts rows{0, center.y, center.top(), frame().size.height};
    const Cuts xs = stretched(columns, box.width);
    const Cuts downs = stretched(rows, box.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect piece(columns[column], rows[row], columns[column + 1] - columns[column],
                             rows[row + 1] - rows[row]);
            // Rows count down from the top while the box's y runs up: in a box 100 high, a top row
            // of 10 lands at y 90.
            const Rect place(xs[column], box.height - downs[row + 1], xs[column + 1] - xs[column],
                             downs[row + 1] - downs[row]);
            canvas.drawFrame(frame().cropped(piece), place);
        }
    }
}

}  // namespace lantern
