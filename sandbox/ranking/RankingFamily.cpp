#include <algorithm>

#include "app/constant/ErrDefine.h"
#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Rank.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Standings.h"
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

tutorial::RankingEntryPB allianceEntry(World& world, const alliance::Standing& standing, int place) {
    const Alliance& record = standing.alliance.record;
    tutorial::RankingEntryPB entry;
    entry.set_id(static_cast<int>(standing.alliance.id));
    entry.set_ranking(place);
    entry.set_score(standing.score);
    entry.set_name(record.name());
    entry.set_kingdom(KingdomID);
    entry.set_allianceid(static_cast<int>(standing.alliance.id));
    entry.set_alliancename(record.name());
    entry.set_allianceheadcount(
        static_cast<int>(world.membersOf(static_cast<int>(standing.alliance.id)).size()));
    entry.set_allheraldrytop(record.topurl());
    entry.set_allheraldrybottom(record.bottomurl());
    entry.set_isautojoin(record.autojoin() ? 1 : 0);
    return entry;
}

/// Each entry's place counts from 1 within the page, as the lists of alliances read it.
RankingListPB listAlliances(Player& player, const RankingListPB& request) {
    World& world = player.world();
    const auto ranked = alliance::standings(world, RankingListType{request.rankingtype()});
    const std::optional<int> own = world.allianceOf(player.id());
    RankingListPB reply = request;
    reply.set_count(static_cast<int>(ranked.size()));
    for (int place = 0; place < static_cast<int>(ranked.size()); ++place) {
        if (request.start() <= place && place <= request.stop())
            *reply.add_rankinglist() = allianceEntry(world, ranked[place], place - request.start() + 1);
        if (own && ranked[place].alliance.id == *own) reply.set_myranking(place + 1);
    }
    return reply;
}

RankingListPB listPlaces(Player& player, const RankingListPB& request) {
    require(request.start() >= 0, Err_Bad_Request);
    if (alliance::isAllianceRanking(RankingListType{request.rankingtype()}))
        return listAlliances(player, request);
    require(isEventList(RankingListType{request.rankingtype()}), Err_Bad_Request);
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
