#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

/// From RankingMgr: a request for a list of this type has been answered.
struct RankingEvent {
    RankingListType rankingType;
    /// The stored list is then still the earlier one.
    bool refused = false;
};

}  // namespace lantern
