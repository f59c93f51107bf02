#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

/// The first and the last place wanted, counted from 0.
struct RankRange {
    int start = 0;
    int stop = 0;
};

}  // namespace lantern

/// Builds the requests for ranking lists.
namespace lantern::RankCmd {

void registerallpbfiles();

void sendReqRankingList(RankingListType type, RankRange range);
void sendReqActivityRankingList(RankingListType type, RankRange range, int eventID);

}  // namespace lantern::RankCmd
