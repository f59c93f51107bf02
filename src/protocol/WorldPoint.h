#pragma once

#include <compare>
#include <cstdlib>

#include "protocol/proto/ObjectID.pb.h"

namespace lantern {

/// A tile of the world map. Kingdom 0 means that none is named. Fit to be a map's key.
struct WorldPoint {
    int kingdom = 0;
    int x = 0;
    int y = 0;

    auto operator<=>(const WorldPoint&) const = default;
};

/// Counted along the two axes, as armies march. The kingdom takes no part.
inline int tilesBetween(WorldPoint from, WorldPoint to) {
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

inline WorldPoint worldPoint(const tutorial::PointPB& message) {
    return {message.kingdom(), message.x(), message.y()};
}

inline tutorial::PointPB toPointPB(WorldPoint point) {
    tutorial::PointPB message;
    if (point.kingdom != 0) message.set_kingdom(point.kingdom);
    message.set_x(point.x);
    message.set_y(point.y);
    return message;
}

}  // namespace lantern
