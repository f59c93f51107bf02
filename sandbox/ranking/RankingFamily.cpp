#include <algorithm>

#include "app/constant/ErrDefine.h"
#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Rank.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ranking/Standings.pb.h"

namespace lantern::sandbox {
namespace {

using tutorial::RankingListPB;

bool isEventList(RankingListType type) {
    using enum RankingListType;
    return type == RL_SOLO_EVENT || type == RL_ALLIANCE_EVENT || type == RL_AllianceMemberEvent;
}

/// A request that names no event means the latest.
const RankingListPB& wholeList(World& world, const RankingListPB& request) {
    const auto& lists = world.shared<EventStandings>().lists();
    const auto found = std::find_if(lists.rbegin(), lists.rend(), [&](const RankingListPB& list) {
        return list.rankingtype() == request.rankingtype() &&
               (!request.has_extraid() || list.extraid() == request.extraid());
    });
    return found == lists.rend() ? RankingListPB::default_instance() : *found;
}

RankingListPB listPlaces(Player& player, const RankingListPB& request) {
    require(isEventList(RankingListType{request.rankingtype()}) && request.start() >= 0, Err_Bad_Request);
    const RankingListPB& whole = wholeList(player.world(), request);
    RankingListPB reply = request;
    reply.set_count(whole.rankinglist_size());
    *reply.mutable_rankingrewardinfo() = whole.rankingrewardinfo();
    for (int place = 0; place < whole.rankinglist_size(); ++place) {
        const tutorial::RankingEntryPB& entry = whole.rankinglist(place);
        if (request.start() <= place && place <= request.stop()) *reply.add_rankinglist() = entry;
        if (entry.id() == player.id()) reply.set_myranking(entry.ranking());
    }
    return reply;
}

}  // namespace

void addRankingFamily(Sandbox& sandbox) {
    sandbox.on(CTS_REQUEST_RANKING_LIST, STC_REQUEST_RANKING_LIST_BACK, listPlaces);
}

}  // namespace lantern::sandbox
