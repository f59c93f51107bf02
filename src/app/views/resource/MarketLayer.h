#pragma once

#include "app/views/resource/MarketRow.h"
#include "engine/Node.h"

namespace lantern {

class LayoutView;
class MarketCellLayer;
class MarketPlayerCellLayer;

/// An item of the market's list. It shows the own row, a member's row or, last, the way to the market's
/// information, and takes the size of what it shows.
class MarketLayer : public Node {
public:
    void setData(const MarketRow& row);

private:
    void show(Node& shown);

    MarketPlayerCellLayer* own_ = nullptr;
    MarketCellLayer* member_ = nullptr;
    LayoutView* more_ = nullptr;
};

}  // namespace lantern
