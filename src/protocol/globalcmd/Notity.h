/*
 * Declares the commands for push settings and the device token, and the server's notices of
 * changed player and city data.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/NotityDataPB.pb.h"
#include "protocol/proto/PushDataPB.pb.h"

namespace lantern {

LANTERN_COMMAND(CMD_NOTITY_MODULE, 1, CTS_GET_PUSHDATA, NoBody);
LANTERN_COMMAND(CMD_NOTITY_MODULE, 2, STC_GET_PUSHDATA_BACK, tutorial::PushDataList);
LANTERN_COMMAND(CMD_NOTITY_MODULE, 3, CTS_SET_PUSHDATA, tutorial::PushDataPB);
// The request carries one setting, but the reply has the type of the full list, as in 2.
LANTERN_COMMAND(CMD_NOTITY_MODULE, 4, STC_SET_PUSHDATA_BACK, tutorial::PushDataList);
LANTERN_COMMAND(CMD_NOTITY_MODULE, 5, CTS_SAVE_TOKEN, tutorial::TokenPB);
// A push, as is 8; number 6 stays unused, since 5 has no reply here.
LANTERN_COMMAND(CMD_NOTITY_MODULE, 7, STC_NOTITY_PLAYERDATA, tutorial::NotityPlayerListPB);
LANTERN_COMMAND(CMD_NOTITY_MODULE, 8, STC_NOTITY_CITYDATA, tutorial::NotityCityListPB);

}  // namespace lantern
