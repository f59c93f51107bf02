#pragma once

#include "app/views/WindowView/WindowBase.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// The silver that scouting a tile costs, and the order to go. Without the scouting research it says so.
class DetectCostWindow : public WindowBase {
public:
    explicit DetectCostWindow(WorldPoint point = {});
};

}  // namespace lantern
