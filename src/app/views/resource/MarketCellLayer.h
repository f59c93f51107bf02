#pragma once

#include <optional>

#include "app/views/resource/MarketRow.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A member of the market: rank, name, where the city stands and how far, the resources asked for with the
/// time left, and the way to send some. Rows are used again for other members while the list scrolls.
class MarketCellLayer : public LayoutView {
public:
    MarketCellLayer();

    void setData(const MarketRow& row);

private:
    void fill();
    void showNeed();
    void placeTimeAfter(int kinds);
    void send();
    void jumpTo();
    void stopCountdown();

    MarketRow row_;
    /// The need ends at a moment of the clock, so a row drawn again shows what is truly left.
    double needEnds_ = 0;
    std::optional<int> countdown_;
    /// Where the time left stands when all five resources are asked for.
    Vec2 timeHome_;
};

}  // namespace lantern
