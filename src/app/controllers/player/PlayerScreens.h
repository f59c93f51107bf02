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
    /// A ranking row gives where the player's city stands and the kingdom's name.
    struct Place {
        int x = 0;
        int y = 0;
    };
    std::optional<Place> point{};
    std::optional<std::string> kingdom{};
    /// An alliance in place of a player.
    struct Alliance {
        int aid = 0;
        int isAutoJoin = 0;
        int headCount = 0;
    };
    std::optional<Alliance> alliancedata{};
    /// From a ranking, which gives only what is cached.
    bool fromRanking = false;
};

/// The window that renames a city, or without one the player.
struct ChangeNameRoute {
    std::optional<IdPair> changeobj{};
};

/// The menu of rankings, help and settings.
struct MoreHelpRoute {};

/// The avatar picker.
struct SetIconRoute {};

/// Music, sound and the server's pushes.
struct SettingRoute {};

/// What the player gains now from buildings, research, buffs and heroes.
struct GainRoute {};

/// The ranking menu, and one list of it: the event screens open theirs after asking for it.
struct RankRoute {};
struct RankDetailRoute {
    int rType = 0;
    std::string title{};
};

/// A player's comment board, and the players whom the own player has blocked.
struct PlayerReviewRoute {
    int playerID = 0;
};
struct BlackListRoute {};

/// A widget: what the city's heroes add to a kind of troop, one hero at a time. It declines without a hero.
struct TroopGainsRoute {
    int troopID = 0;
    double width = 0;
};

}  // namespace lantern
