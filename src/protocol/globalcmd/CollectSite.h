/*
 * Binds commands 30 to 39 of a family shared with GameInit.h to their body types, so a new number
 * must be free in both. Even numbers are requests, and the odd one after each is its reply.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/CollectSitePB.pb.h"
#include "protocol/proto/PlayInfoPB.pb.h"

namespace lantern {

// Favourite sites and the enemy list; the rest of this family is in GameInit.h.
LANTERN_COMMAND(CMD_GAME_INIT, 30, CTS_SET_COLLECT_SITE, tutorial::SitePB);
// All three site replies carry a CollectSitePB, though the requests send one site or nothing.
LANTERN_COMMAND(CMD_GAME_INIT, 31, STC_SET_COLLECT_SITE_BACK, tutorial::CollectSitePB);
LANTERN_COMMAND(CMD_GAME_INIT, 32, CTS_SET_COLLECT_SITE_LIST, NoBody);
LANTERN_COMMAND(CMD_GAME_INIT, 33, STC_SET_COLLECT_SITE_LIST_BACK, tutorial::CollectSitePB);
LANTERN_COMMAND(CMD_GAME_INIT, 34, CTS_REMOVE_COLLECT_SITE, tutorial::SitePB);
LANTERN_COMMAND(CMD_GAME_INIT, 35, STC_REMOVE_COLLECT_SITE_BACK, tutorial::CollectSitePB);
LANTERN_COMMAND(CMD_GAME_INIT, 36, CTS_GET_ENEMYLIST, NoBody);
LANTERN_COMMAND(CMD_GAME_INIT, 37, STC_GET_ENEMYLIST_BACK, tutorial::PersonListPB);
LANTERN_COMMAND(CMD_GAME_INIT, 38, CTS_DEL_ENEMY, tutorial::PersonInfoPB);
// Answers with the same list type as command 37.
LANTERN_COMMAND(CMD_GAME_INIT, 39, STC_DEL_ENEMY_BACK, tutorial::PersonListPB);

}  // namespace lantern
