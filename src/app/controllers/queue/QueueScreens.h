#pragma once

#include <string>

#include "app/constant/objectCateID.h"
#include "app/models/queue/TimerItem.h"

namespace lantern {

/// The screen on which a running job is shortened with items.
struct SpeedUpRoute {
    /// The category of the items offered.
    int cateid = objectCateID::SEEP_UP_ITEM;
    std::string title{};
    TimeInfo timeInfo{};
};

}  // namespace lantern
