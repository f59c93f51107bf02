#pragma once

#include <optional>

#include <string>

#include "protocol/IdPair.h"

namespace lantern {

/// The profile of a player.
struct PlayerInfoRoute {
    int playerID = 0;
};

/// The window of another player met in the chat or a list, with the buttons that reach them.
struct PlayerInfoWindowRoute {
    int oplayerID = 0;
    std::string oplayeName{};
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
