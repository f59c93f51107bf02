#pragma once

#include <optional>

#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"
#include "protocol/proto/AllianceLogic.pb.h"

namespace lantern {

/// A member's city as the market shows it: where it stands and how long a trade march takes there.
struct MarketMember {
    int playerID = 0;
    IdPair city;
    /// Absent while the city's record has not come.
    std::optional<WorldPoint> point{};
    double moveTime = 0;
};

/// One row of the market: the own city, a member's, or with neither the way to the market's information.
struct MarketRow {
    std::optional<MarketMember> data{};
    /// The member's open request for resources, if any.
    std::optional<tutorial::ResourceHelpPB> resdata{};
    IdPair building;
};

}  // namespace lantern
