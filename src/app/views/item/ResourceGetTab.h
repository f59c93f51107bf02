#pragma once

#include "app/views/TabBar/TabBar.h"

namespace lantern {

/// The five resources as tabs, 612 by 76, each showing the player's stock. A tab's tag is its resource.
class ResourceGetTab : public TabBar {
public:
    ResourceGetTab(int resourceID, Listener listener);

private:
    void announce(int resourceID) override { onChosen_(resourceID); }
    void followStock(int resourceID, Label& count);

    Listener onChosen_;
};

}  // namespace lantern
