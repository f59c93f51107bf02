#pragma once

#include <optional>
#include <vector>

#include "app/views/resource/MarketRow.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The own row of the market: the resources to ask the alliance for, at most two kinds, and the time an open
/// request has left. While one is open the boxes are locked.
class MarketPlayerCellLayer : public LayoutView {
public:
    MarketPlayerCellLayer();

    void setData(const MarketRow& row);

private:
    void enterIdle();
    void enterOpenRequest(double remaining);
    void chosenChanged();
    void request();
    void stopCountdown();

    std::vector<int> chosen_;
    double requestEnds_ = 0;
    std::optional<int> countdown_;
};

}  // namespace lantern
