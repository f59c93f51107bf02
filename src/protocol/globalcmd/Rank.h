/*
 * Pairs the ranking list's request with its reply, both carrying the same message type.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/RankingListPB.pb.h"

namespace lantern {

LANTERN_COMMAND(CMD_RANK_MODULE, 1, CTS_REQUEST_RANKING_LIST, tutorial::RankingListPB);
LANTERN_COMMAND(CMD_RANK_MODULE, 2, STC_REQUEST_RANKING_LIST_BACK, tutorial::RankingListPB);

}  // namespace lantern
