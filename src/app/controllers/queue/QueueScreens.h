#pragma once

#include <string>

#include "app/constant/objectCateID.h"
#include "app/models/queue/TimerItem.h"

namespace lantern {

/// The screen on which a running job is shortened with items. It finds the job's building or army by itself,
/// and does not open for a job that has ended.
struct SpeedUpRoute {
    /// The category of the items offered.
    int cateid = objectCateID::SEEP_UP_ITEM;
    std::string title{};
    TimeInfo timeInfo{};
};

/// For `makeWidget`: the main screen's list of running jobs. It places itself under the header of a parent
/// that covers the screen.
struct AllTimeQueueRoute {};

}  // namespace lantern
