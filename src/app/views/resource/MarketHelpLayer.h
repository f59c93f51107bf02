#pragma once

#include <array>

#include "app/config/resource/MarketTerms.h"
#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// The five sliders of a shipment, the tax, what arrives, the march time and the send button. A slider is
/// held to the room that the other four leave, so the total never passes the market's limit.
class MarketHelpLayer : public LayoutView {
public:
    MarketHelpLayer(int helpPlayerID, WorldPoint point);

private:
    struct Resource {
        int id = 0;
        std::string_view name;
        /// The most its slider stands for.
        Amount most = 0;
        double percent = 0;
        Amount count = 0;
    };

    void refreshResource();
    void sliderMoved(Resource& resource, double value);
    Amount total() const;
    void setHelpCount();
    void showSendable();
    void send();

    int helpPlayerID_;
    WorldPoint point_;
    MarketTerms market_;
    std::array<Resource, 5> resources_;
    bool isMaxCount_ = false;
    bool reachable_ = false;
};

}  // namespace lantern
