#pragma once

#include "protocol/globalcmd/Roulette.h"

/// Builds the requests of the goblins' roulette.
namespace lantern::RouletteCmd {

void registerallpbfiles();

void sendRouletteList();
void sendStartRoulette(RouletteType type);
void sendGetReward();

}  // namespace lantern::RouletteCmd
