#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/StepStatePB.pb.h"

namespace lantern {

LANTERN_COMMAND(CMD_GAME_GUILD, 1, CTS_GUILD_UPDATE_STEP, NoBody);
// Also sent whenever a guide's state changes, and so the answer to the request below.
LANTERN_COMMAND(CMD_GAME_GUILD, 2, STC_GUILD_UPDATE_STEP_BACK, tutorial::StepStatePB);
LANTERN_COMMAND(CMD_GAME_GUILD, 3, CTS_GUILD_FINISH_STEP, tutorial::StepStatePB);

}  // namespace lantern
