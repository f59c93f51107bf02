#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/RoulettePB.pb.h"

namespace lantern {

/// A spin's `rewardType`: the base spin costs chip coins, the extra spin gold.
enum class RouletteType { RouletteBase = 0, RouletteEx = 1 };

LANTERN_COMMAND(CMD_ROULETTE_MODULE, 1, CTS_REQUEST_ROULETTE_LIST, NoBody);
LANTERN_COMMAND(CMD_ROULETTE_MODULE, 2, STC_REQUEST_ROULETTE_LIST_BACK, tutorial::RoulettePB);
LANTERN_COMMAND(CMD_ROULETTE_MODULE, 3, CTS_BEGIN_RAND_ROULETTE, tutorial::RoulettePB);
LANTERN_COMMAND(CMD_ROULETTE_MODULE, 4, STC_BEGIN_RAND_ROULETTE_BACK, tutorial::RoulettePB);
LANTERN_COMMAND(CMD_ROULETTE_MODULE, 5, CTS_GET_ROULETTE_REWARD, NoBody);
LANTERN_COMMAND(CMD_ROULETTE_MODULE, 6, STC_GET_ROULETTE_REWARD_BACK, tutorial::RoulettePB);

}  // namespace lantern
