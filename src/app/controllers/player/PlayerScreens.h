#pragma once

#include <optional>

#include "protocol/IdPair.h"

namespace lantern {

/// The profile of a player.
struct PlayerInfoRoute {
    int playerID = 0;
};

/// The window that renames a city, or without one the player.
struct ChangeNameRoute {
    std::optional<IdPair> changeobj{};
};

/// The menu of rankings, help and settings.
struct MoreHelpRoute {};

/// A widget: what the city's heroes add to a kind of troop, one hero at a time. It declines without a hero.
struct TroopGainsRoute {
    int troopID = 0;
    double width = 0;
};

}  // namespace lantern
