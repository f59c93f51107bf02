/*
 * Sends requests for ranking lists and stores the accepted replies by list type and then by event
 * id, where readers look them up. An answer ends in a RankingEvent even if it was refused, so a
 * waiting screen hears of both outcomes.
 */
#include "app/models/ranking/RankingMgr.h"

#include <utility>

#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/Rank.h"

namespace lantern {

RankingMgr::RankingMgr() {
    // A long list is kept as it comes, not copied.
    onLongReply<RankingList>(STC_REQUEST_RANKING_LIST_BACK,
                             [this](RankingList&& reply) { onRankingList(std::move(reply)); });
    RankCmd::registerallpbfiles();
}

void RankingMgr::Refresh() {
    // Ends the pointers that GetRankList has handed out.
    lists_.clear();
}

void RankingMgr::ReqRankingList(RankingListType type, RankRange range) {
    RankCmd::sendReqRankingList(type, range);
}

void RankingMgr::ReqActivityRankingList(RankingListType type, RankRange range, int eventID) {
    RankCmd::sendReqActivityRankingList(type, range, eventID);
}

const RankingList* RankingMgr::GetRankList(RankingListType type, std::optional<int> eventID) const {
    const auto list = lists_.find(type);
    if (list == lists_.end()) return nullptr;
    const Replies& replies = list->second;
    // Without an event id, the event of the last accepted reply counts: after replies for 3 and
    // then 7, it is 7.
    const auto found = replies.byEvent.find(eventID.value_or(replies.latestEvent));
    return found == replies.byEvent.end() ? nullptr : &found->second;
}

void RankingMgr::onRankingList(RankingList&& reply) {
    const RankingListType type{reply.head().rankingtype()};
    const bool refused = reply.head().err() != Err_None;
    if (!refused) {
        Replies& replies = lists_[type];
        // Read before the reply is moved into the map.
        const int eventID = reply.head().extraid();
        replies.latestEvent = eventID;
        replies.byEvent.insert_or_assign(eventID, std::move(reply));
    }
    dispatch(RankingEvent{type, refused});
}

}  // namespace lantern
