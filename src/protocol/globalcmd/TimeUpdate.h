/*
 * Declares the commands that speed up or cancel a running countdown, each reply using its
 * request's message type.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/TimeUpdatePB.pb.h"

namespace lantern {

LANTERN_COMMAND(CMD_TIMEUPDATE_MODULE, 1, CTS_TIME_SPEED_UP, tutorial::SpeedUpPB);
LANTERN_COMMAND(CMD_TIMEUPDATE_MODULE, 2, STC_TIME_SPEED_UP_BACK, tutorial::SpeedUpPB);
LANTERN_COMMAND(CMD_TIMEUPDATE_MODULE, 3, CTS_TIME_CANCEL, tutorial::TimeInfoPB);
LANTERN_COMMAND(CMD_TIMEUPDATE_MODULE, 4, STC_TIME_CANCEL_BACK, tutorial::TimeInfoPB);
// A push, though its number is odd: no request precedes it and no reply follows.
LANTERN_COMMAND(CMD_TIMEUPDATE_MODULE, 5, STC_ALLIANCE_HELP_FEEDBACK, tutorial::AllianceHelpFeedbackPB);

}  // namespace lantern
