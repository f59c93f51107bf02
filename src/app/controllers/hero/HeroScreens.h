#pragma once

namespace lantern {

/// The player's heroes.
struct HeroViewRoute {
    /// The hero shown first: its place in the list of the player's own, from 1.
    int heroIndex = 1;
};

}  // namespace lantern
