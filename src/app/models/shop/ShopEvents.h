#pragma once

#include <optional>

#include "app/constant/WholeDefine.h"

namespace lantern {

/// From ShopMgr: a shop has been rebuilt, because it was asked for (ADD) or sold something (CHANGE).
struct ShopEvent {
    OperateType type;
    int managerID = 0;
    /// The good bought. Absent for speed-ups that went straight into a job.
    std::optional<int> shopID;
};

}  // namespace lantern
