#pragma once

#include "protocol/proto/NotityDataPB.pb.h"

namespace lantern {

/// Sending resources from the market to an ally's city.
struct MarketHelpRoute {
    tutorial::NotityCityPB targetCity{};
};

}  // namespace lantern
