#pragma once

#include <optional>

#include "protocol/WorldPoint.h"

namespace lantern::ViewEventEnum {

/// Asks for the world map to be shown at a tile, or else at the player's city.
struct event_tiaozhuang_world_change {
    std::optional<WorldPoint> point{};
};

/// The city has given way to the world map or come back; the buttons over it read their state again.
struct event_main_view_change {};

/// The player has been idle, so the strip of the recommended task shows its pointing finger.
struct event_point_at_recommended_task {};

/// A screen has opened by itself, and the limited challenge's speech bubble gives way to it.
struct event_hide_challenge_chat {};

}  // namespace lantern::ViewEventEnum
