#pragma once

#include "protocol/IdPair.h"

// Each of these shows one fixed tree. The academy, like every building's screen, is opened through
// "buildingJumps.h".

namespace lantern {

struct CombatTechRoute {};
struct WallTrapsTechRoute {};
struct EconomicsTechRoute {};

// The id pair is the hero's.
struct CommanderTechRoute : IdPair {};
struct AedilesTechRoute : IdPair {};
struct VindicatorTechRoute : IdPair {};

}  // namespace lantern
