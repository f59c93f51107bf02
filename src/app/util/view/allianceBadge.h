#pragma once

#include <memory>
#include <optional>

namespace lantern {
class Node;
}

namespace lantern::AllianceLogic {

/// A drawn badge, centred on the origin of a node that has no size, and the ids it was drawn from.
struct BadgeImage {
    std::shared_ptr<Node> node;
    int flag_id = 0;
    int badge_id = 0;
};

/// An id that is left out is drawn by lot. One that names no flag, or no emblem, leaves that picture out;
/// there is no emblem without its flag.
BadgeImage getAllianceBadgeImage(std::optional<int> flag_id = std::nullopt,
                                 std::optional<int> badge_id = std::nullopt);
BadgeImage getDefaultBadgeImg();

}  // namespace lantern::AllianceLogic
