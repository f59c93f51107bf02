#pragma once

#include <optional>

#include "protocol/IdPair.h"

// Each of these opens the information window, under the name of what it tells about. A panel of one's own
// goes straight to `MoreInformation`.

namespace lantern {

/// What a building type gives at each level. With a `PrivateID`, that building's level is marked.
struct BuildingInfoRoute {
    int ObjectID = 0;
    std::optional<int> PrivateID{};
};

/// What a research gives at each level, with the level reached marked.
struct TechnologyInfoRoute {
    int ObjectID = 0;
};

/// The additions of a hero: the player's own, or with a `playerID` that player's.
struct HeroInfoRoute {
    IdPair hero;
    std::optional<int> playerID{};
};

}  // namespace lantern
