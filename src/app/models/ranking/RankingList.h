#pragma once

#include "protocol/ListBody.h"
#include "protocol/proto/RankingListPB.pb.h"

namespace lantern {

/// A ranking reply as it is kept: its places are decoded only as they are read.
using RankingList = ListBody<tutorial::RankingListPB, tutorial::RankingEntryPB,
                             tutorial::RankingListPB::kRankingListFieldNumber>;

}  // namespace lantern
