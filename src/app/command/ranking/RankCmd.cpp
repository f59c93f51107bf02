/*
 * Asks for a stretch of a ranking list. Both requests use the same command code and base message;
 * the one for an event differs by its extraid alone.
 */
#include "app/command/ranking/RankCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/Rank.h"

namespace lantern::RankCmd {
namespace {

tutorial::RankingListPB places(RankingListType type, RankRange range) {
    tutorial::RankingListPB request;
    request.set_rankingtype(static_cast<int>(type));
    // Both bounds go out unchanged, and stop is itself a wanted place: {0, 9} asks for ten places.
    request.set_start(range.start);
    request.set_stop(range.stop);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("Rank");
}

void sendReqRankingList(RankingListType type, RankRange range) {
    send(CTS_REQUEST_RANKING_LIST, places(type, range));
}

void sendReqActivityRankingList(RankingListType type, RankRange range, int eventID) {
    tutorial::RankingListPB request = places(type, range);
    request.set_extraid(eventID);
    send(CTS_REQUEST_RANKING_LIST, request);
}

}  // namespace lantern::RankCmd
