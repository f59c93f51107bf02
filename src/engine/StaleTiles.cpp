/*
 * Keeps one flag for each tile of a frame and hands the flagged area back as rectangles to
 * repaint. `reset` sizes the grid and has to come first; `mark` sets flags and `take` clears those
 * it returns. Both round outwards through `span`, so a tile that is barely touched counts whole.
 */
#include "engine/StaleTiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace lantern {

void StaleTiles::reset(Size frame) {
    frame_ = frame;
    // A partial tile counts too: a width of 100 gives four columns, the last cut to 4 pixels by
    // `tiles`.
    columns_ = int(std::ceil(frame.width / side));
    rows_ = int(std::ceil(frame.height / side));
    stale_.assign(std::size_t(columns_ * rows_), true);
}

std::pair<int, int> StaleTiles::span(double low, double high, int count) const {
    // Pixels 30 to 70 give 0 and 3, the end exclusive. Clamping makes a range outside the frame
    // empty.
    return {std::clamp(int(std::floor(low / side)), 0, count),
            std::clamp(int(std::ceil(high / side)), 0, count)};
}

Rect StaleTiles::tiles(int column, int row, int columns, int rows) const {
    const Rect whole(column * side, row * side, columns * side, rows * side);
    return whole.intersection(Rect(frame_));
}

void StaleTiles::mark(const Rect& pixels) {
    if (pixels.empty()) return;
    const auto [left, right] = span(pixels.x, pixels.right(), columns_);
    const auto [upper, lower] = span(pixels.y, pixels.top(), rows_);
    for (int row = upper; row < lower; ++row)
        for (int column = left; column < right; ++column)
            stale_[std::size_t(row * columns_ + column)] = true;
}

std::vector<Rect> StaleTiles::take(const Rect& part) {
    std::vector<Rect> taken;
    if (part.empty()) return taken;
    const auto [left, right] = span(part.x, part.right(), columns_);
    const auto [upper, lower] = span(part.y, part.top(), rows_);
    // Runs of stale tiles in a row, each grown downwards while the next row has the same run.
    struct Run {
        int first;
        int end;
        int row;
        int rows;
    };
    std::vector<Run> open;
    const auto close = [&](const Run& run) {
        taken.push_back(tiles(run.first, run.row, run.end - run.first, run.rows));
    };
    for (int row = upper; row < lower; ++row) {
        std::vector<Run> next;
        for (int column = left; column < right;) {
            if (!stale_[std::size_t(row * columns_ + column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < right && stale_[std::size_t(row * columns_ + column)]) {
                stale_[std::size_t(row * columns_ + column)] = false;
                ++column;
            }
            // Both ends have to match; a wider or narrower run starts a new rectangle.
            const auto same = std::ranges::find_if(
                open, [&](const Run& run) { return run.first == first && run.end == column; });
            if (same == open.end()) {
                next.push_back({first, column, row, 1});
            } else {
                next.push_back({first, column, same->row, same->rows + 1});
                // Taken out because the runs left in `open` are closed after this row.
                open.erase(same);
            }
        }
        // These found no match in this row, so they cannot grow further.
        std::ranges::for_each(open, close);
        open = std::move(next);
    }
    // Runs that reached the last row are still open.
    std::ranges::for_each(open, close);
    return taken;
}

}  // namespace lantern
