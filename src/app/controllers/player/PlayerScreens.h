#pragma once

namespace lantern {

/// The profile of a player.
struct PlayerInfoRoute {
    int playerID = 0;
};

/// The menu of rankings, help and settings.
struct MoreHelpRoute {};

}  // namespace lantern
