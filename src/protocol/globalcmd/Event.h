#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/MiracleEventPB.pb.h"

namespace lantern {

/// The `opID` of the reward for rating the game.
inline constexpr int CommentStarOpID = 30;

LANTERN_COMMAND(CMD_EVENT_MODULE, 1, CTS_REQUEST_COMMENT_STAR_DATA, tutorial::EventExistPB);
LANTERN_COMMAND(CMD_EVENT_MODULE, 2, STC_REQUEST_COMMENT_STAR_DATA_BACK, tutorial::EventExistPB);
LANTERN_COMMAND(CMD_EVENT_MODULE, 3, CTS_REQUEST_COMMENT_STAR_REWARD, tutorial::EventExistPB);

}  // namespace lantern
