#pragma once

#include <optional>

#include "app/models/city/Prison.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The player's heroes.
struct HeroViewRoute {
    /// The hero shown first: its place in the list of the player's own, from 1.
    int heroIndex = 1;
    /// This hero alone, with no paging.
    std::optional<IdPair> hero{};
};

/// Another player's heroes, read only: all of them, or the one named.
struct OtherHeroRoute {
    int playerID = 0;
    std::optional<IdPair> hero{};
};

/// The three skill trees of one of the player's heroes, opened on a tab from 0.
struct HeroSkillRoute {
    IdPair hero;
    int tab = 0;
};

/// The window of the four posts, for one of the player's heroes.
struct PostPickerRoute {
    IdPair hero;
};

/// One captive of the prison.
struct PrisonerRoute {
    Prisoner data;
};

/// One fallen hero of the player's, to revive.
struct DeadHeroRoute {
    IdPair hero;
};

}  // namespace lantern
