/*
 * Queues requests for the top-ten lists of three event rankings in start-up group 9, which leaves
 * 0.9 s after sending begins.
 */
#include "app/logic/startUpRequests.h"
#include "app/models/ranking/RankingMgr.h"

namespace lantern {

void addRankingStartUp(StartUpRequests& requests) {
    requests.add(9, [] {
        using enum RankingListType;
        for (const RankingListType type : {RL_SOLO_EVENT, RL_ALLIANCE_EVENT, RL_AllianceMemberEvent})
            sharedMgr<RankingMgr>().ReqRankingList(type, RankingMgr::TopTen);
    });
}

}  // namespace lantern
