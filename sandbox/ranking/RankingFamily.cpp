/*
 * Answers requests for a page of a ranking and keeps the scores behind the rankings fed. A request
 * passes the range check in `listPlaces`, then goes either to a ladder that is kept live or to a
 * list stored in `EventStandings`. The reply starts as a copy of the request, so the type and the
 * range, as cut, go back with the page. On the other side, deeds become KILLS among the goods, and
 * a watcher on the goods notes the player's scores when POWER or KILLS changes.
 */
#include <algorithm>

#include "app/constant/ErrDefine.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/Rank.h"
#include "protocol/proto/NotityDataPB.pb.h"
#include "sandbox/Deeds.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Standings.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Profile.h"
#include "sandbox/ranking/Rankings.h"
#include "sandbox/ranking/Standings.pb.h"

namespace lantern::sandbox {
namespace {

using tutorial::RankingListPB;

/// The longest page that one request is given; a longer one is cut.
constexpr int LargestPage = 200;

bool isEventList(RankingListType type) {
    using enum RankingListType;
    return type == RL_SOLO_EVENT || type == RL_ALLIANCE_EVENT || type == RL_AllianceMemberEvent;
}

/// A request that names no event means the latest.
const RankingListPB& wholeList(World& world, const RankingListPB& request) {
    const auto& lists = world.readShared<EventStandings>().lists();
    // Searched from the back, so that the list added last wins when several have this type and the
    // request names no event.
    const auto found = std::find_if(lists.rbegin(), lists.rend(), [&](const RankingListPB& list) {
        return list.rankingtype() == request.rankingtype() &&
               (!request.has_extraid() || list.extraid() == request.extraid());
    });
    // An unknown event yields an empty list, not an error. The default instance outlives the call,
    // so a reference to it may be returned.
    return found == lists.rend() ? RankingListPB::default_instance() : *found;
}

tutorial::RankingEntryPB allianceEntry(World& world, const alliance::Entry& found) {
    const Alliance& record = found.record;
    const auto aid = static_cast<int>(found.id);
    tutorial::RankingEntryPB entry;
    entry.set_id(aid);
    entry.set_name(record.name());
    entry.set_kingdom(KingdomID);
    entry.set_allianceid(aid);
    entry.set_alliancename(record.name());
    entry.set_allianceheadcount(world.memberCount(aid));
    entry.set_allheraldrytop(record.topurl());
    entry.set_allheraldrybottom(record.bottomurl());
    entry.set_isautojoin(record.autojoin() ? 1 : 0);
    return entry;
}

tutorial::RankingEntryPB playerEntry(World& world, int playerID) {
    Player player(world, playerID);
    const tutorial::NotityPlayerPB record = profile::recordOf(player);
    const tutorial::PointPB home = city::point(player);
    tutorial::RankingEntryPB entry;
    entry.set_id(playerID);
    entry.set_name(record.playername());
    entry.set_kingdom(record.kingdom());
    entry.set_icon(record.icon());
    entry.set_cityx(home.x());
    entry.set_cityy(home.y());
    if (record.inalliance()) {
        entry.set_allianceid(record.aid());
        entry.set_alliancename(record.alliancename());
        entry.set_allianceheadcount(world.memberCount(record.aid()));
    }
    return entry;
}

/// The page as it stands on the ladder.
RankingListPB listStanding(Player& player, const RankingListPB& request) {
    World& world = player.world();
    const RankingListType type{request.rankingtype()};
    // Brings the reader's own scores up to date before the ladder is read, so that `myranking` and
    // the page agree with what the player has now.
    ranking::note(player);
    const bool ofAlliances = alliance::isAllianceRanking(type);
    const ranking::Ladder& ladder = ranking::ladder(world, type);
    RankingListPB reply = request;
    reply.set_err(Err_None);
    reply.set_count(ladder.size());
    const std::optional<int> aid = world.allianceOf(player.id());
    // Counted over the whole ladder, not the page; 0 means unranked, which is also the answer to a
    // reader without an alliance.
    reply.set_myranking(ofAlliances ? (aid ? ladder.placeOf(*aid) : 0) : ladder.placeOf(player.id()));
    const std::vector<ranking::Rung> page = ladder.range(request.start(), request.stop());
    for (std::size_t at = 0; at < page.size(); ++at) {
        // The ladder of alliances has just been added up from those that stand.
        tutorial::RankingEntryPB entry =
            ofAlliances ? allianceEntry(world, alliance::find(world, page[at].id).value())
                        : playerEntry(world, page[at].id);
        // Numbered within the page: with `start` 20 the first entry is the 21st on the ladder but
        // carries 1.
        entry.set_ranking(static_cast<int>(at) + 1);
        entry.set_score(page[at].score);
        *reply.add_rankinglist() = std::move(entry);
    }
    return reply;
}

RankingListPB listEvent(Player& player, const RankingListPB& request) {
    const RankingListPB& whole = wholeList(player.world(), request);
    RankingListPB reply = request;
    reply.set_err(Err_None);
    reply.set_extraid(whole.extraid());
    reply.set_count(whole.rankinglist_size());
    *reply.mutable_rankingrewardinfo() = whole.rankingrewardinfo();
    // Goes through the whole list, since the reader's own entry may lie outside the page.
    for (int place = 0; place < whole.rankinglist_size(); ++place) {
        tutorial::RankingEntryPB entry = whole.rankinglist(place);
        // Takes the stored ranking before it is replaced below by the number within the page: with
        // `start` 20, `place` 25 gets 6.
        if (entry.id() == player.id()) reply.set_myranking(entry.ranking());
        if (place < request.start() || place > request.stop()) continue;
        entry.set_ranking(place - request.start() + 1);
        *reply.add_rankinglist() = std::move(entry);
    }
    return reply;
}

/// The members of the reader's own alliance who take part, numbered among themselves.
RankingListPB listMembers(Player& player, const RankingListPB& request, const RankingListPB& whole) {
    const std::optional<int> own = player.world().allianceOf(player.id());
    RankingListPB reply = request;
    reply.set_err(Err_None);
    reply.set_extraid(whole.extraid());
    int place = 0;
    for (const tutorial::RankingEntryPB& entry : whole.rankinglist()) {
        // A reader without an alliance matches nobody and gets an empty list with a count of 0.
        if (!own || entry.allianceid() != *own) continue;
        ++place;
        if (entry.id() == player.id()) reply.set_myranking(place);
        // `place` counts from 1 but the range from 0: with `start` 10 the 11th member is the first
        // shown, and is numbered 1.
        if (place - 1 < request.start() || place - 1 > request.stop()) continue;
        tutorial::RankingEntryPB shown = entry;
        shown.set_ranking(place - request.start());
        *reply.add_rankinglist() = std::move(shown);
    }
    reply.set_count(place);
    return reply;
}

RankingListPB listPlaces(Player& player, RankingListPB request) {
    require(request.start() >= 0 && request.stop() >= request.start(), Err_Bad_Request);
    // Reckoned in 64 bits, as a `start` near the largest int would overflow. A request for 0 to
    // 999 is cut to 0 to 199.
    request.set_stop(std::min<std::int64_t>(request.stop(), std::int64_t{request.start()} + LargestPage - 1));
    const RankingListType type{request.rankingtype()};
    if (ranking::isStandingList(type)) return listStanding(player, request);
    require(isEventList(type), Err_Bad_Request);
    if (type == RankingListType::RL_AllianceMemberEvent)
        return listMembers(player, request, wholeList(player.world(), request));
    return listEvent(player, request);
}

/// Every enemy soldier that falls to the player, wounded or slain, a monster's as much as a lord's, adds to
/// the kills that the profile, the kills ranking and the alliance's sum show.
void countKills(Player& player, std::span<const Deed> deeds) {
    // Summed over the batch, so that the goods change once and not for each deed.
    Amount fallen = 0;
    for (const Deed& deed : deeds)
        if (deed.kind == TaskClass::KILL_ARMY) fallen += deed.amount;
    if (fallen > 0) goods::give(player, {{objectCateID::KILLS, fallen}});
}

}  // namespace

void addRankingFamily(Sandbox& sandbox) {
    sandbox.world().service<Deeds>().batchListeners.push_back(countKills);
    sandbox.onTimePassed(ranking::note);
    // POWER and KILLS are the only scores of players taken from the goods. The others come from
    // the battle statistics, and `countBattle` notes those itself.
    goods::watch(sandbox.world(), [](Player& player, const Amounts& changes) {
        if (changes.contains(objectCateID::POWER) || changes.contains(objectCateID::KILLS))
            ranking::note(player);
    });
    profile::onDescribe(sandbox.world(), ranking::describeBattles);
    sandbox.on(CTS_REQUEST_RANKING_LIST, STC_REQUEST_RANKING_LIST_BACK, listPlaces);
}

}  // namespace lantern::sandbox
