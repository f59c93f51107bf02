#pragma once

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One reward: its picture in its frame, its name and its count. Offers list their rewards with it, and other
/// panels borrow it by `RewardRowRoute`.
class RechargeCellCenterLayer : public LayoutView {
public:
    RechargeCellCenterLayer(int objectID, Amount count);
};

}  // namespace lantern
