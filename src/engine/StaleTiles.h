#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace lantern {

/// Where a kept layer of pixels is behind the scene, in square tiles: coarse, so that it stays cheap to keep
/// however often things change, and never short of what changed.
class StaleTiles {
public:
    /// Tiles over a frame of this size, all of them stale.
    void reset(Size frame);
    void mark(const Rect& pixels);
    /// The stale tiles that `part` touches, as few rectangles of whole tiles, which count as painted again
    /// from then on.
    std::vector<Rect> take(const Rect& part);

private:
    static constexpr int side = 32;

    /// The columns or rows from the first that `low` touches up to the one after the last that `high` does.
    std::pair<int, int> span(double low, double high, int count) const;
    Rect tiles(int column, int row, int columns, int rows) const;

    Size frame_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> stale_;
};

}  // namespace lantern
