#pragma once

#include <functional>
#include <vector>

#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"

namespace lantern::sandbox {

class World;

/// The heroes of one battle, side by side.
struct HeroBattle {
    int winnerID = 0;
    int loserID = 0;
    std::vector<IdPair> winnerHeroes;
    std::vector<IdPair> loserHeroes;
    /// Whether the loser was defending its own city.
    bool loserDefended = false;
    WorldPoint place;
};

/// Who is captured and who is killed once a battle is over: the heroes' rule, set by the family that keeps
/// heroes (`world.service<HeroFate>()`). Until one is set a battle captures and kills nobody.
struct HeroFate {
    std::function<void(World& world, const HeroBattle& battle)> settle;

    void apply(World& world, const HeroBattle& battle) const {
        if (settle) settle(world, battle);
    }
};

}  // namespace lantern::sandbox
