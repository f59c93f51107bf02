/*
 * Declares the commands about the player: properties, name, icon, daily login, looking up another
 * player and a few single values. Up to 12 they run in pairs, an odd request and its even reply.
 * Requests that need no argument carry NoBody while their replies bring the data.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/DailyPB.pb.h"
#include "protocol/proto/NamePB.pb.h"
#include "protocol/proto/PlayInfoPB.pb.h"
#include "protocol/proto/SingleDataPB.pb.h"

namespace lantern {

// The player's own actions. Those from 30 on are left to the favourite sites and the enemy list.
LANTERN_COMMAND(CMD_GAME_INIT, 1, CTS_PLAYER_PROPERTY, NoBody);
LANTERN_COMMAND(CMD_GAME_INIT, 2, STC_PLAYER_PROPERTY_BACK, tutorial::PlayInfoPB);
LANTERN_COMMAND(CMD_GAME_INIT, 3, CTS_PLAYER_NAME_CHANGE, tutorial::NamePB);
LANTERN_COMMAND(CMD_GAME_INIT, 4, STC_PLAYER_NAME_CHANGE_BACK, tutorial::NamePB);
LANTERN_COMMAND(CMD_GAME_INIT, 5, CTS_SET_PLAYER_ICON, tutorial::AvatarPB);
LANTERN_COMMAND(CMD_GAME_INIT, 6, STC_SET_PLAYER_ICON_BACK, tutorial::AvatarPB);
LANTERN_COMMAND(CMD_GAME_INIT, 7, CTS_REQUEST_DAILY_LOGIN_INFO, NoBody);
LANTERN_COMMAND(CMD_GAME_INIT, 8, STC_REQUEST_DAILY_LOGIN_INFO_BACK, tutorial::DailyPB);
LANTERN_COMMAND(CMD_GAME_INIT, 9, CTS_DAILY_LOGIN_CHECK_IN, tutorial::DailyLoginInfoPB);
LANTERN_COMMAND(CMD_GAME_INIT, 10, STC_DAILY_LOGIN_CHECK_IN_BACK, tutorial::DailyLoginInfoPB);
LANTERN_COMMAND(CMD_GAME_INIT, 11, CTS_GET_PLAYER_BYID, tutorial::PersonInfoPB);
LANTERN_COMMAND(CMD_GAME_INIT, 12, STC_GET_PLAYER_BYID_BACK, tutorial::PersonInfoPB);
// Has no reply declared here; 14 stays unused.
LANTERN_COMMAND(CMD_GAME_INIT, 13, CTS_SAVE_GAMETYPE, tutorial::SingleDataPB);
// A push in spite of its odd number, so parity alone does not tell the direction from here on.
LANTERN_COMMAND(CMD_GAME_INIT, 15, STC_LOGIN_DAYS, tutorial::SingleDataPB);
// Not an answer to 15 but a second push; it has no body, so its arrival is the whole message.
LANTERN_COMMAND(CMD_GAME_INIT, 16, STC_SEND_CITYCHANGE, NoBody);

}  // namespace lantern
