/*
 * Answers client requests about an alliance by reading and writing the ledgers of the shared
 * World; the handlers keep nothing of their own between calls. addAllianceServicesFamily ties the
 * handlers to their requests and replies, and a failed require ends a handler with an error code.
 * Handlers that change something check first and write afterwards. Time limits take effect on
 * reading: resource calls that have run out are erased when a member lists them. Rally entries
 * become messages through shown, and the profiles of the players in them are pushed ahead of the
 * lists.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "app/config/TextRules.h"
#include "app/config/alliance/AllianceLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "sandbox/Kingdom.pb.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/alliance/Standings.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/march/Armies.h"
#include "sandbox/march/Marches.h"
#include "sandbox/player/Profile.h"
#include "sandbox/world/Atlas.h"

// What an alliance shows its members and others: the message board, the members' cities and calls for
// resources, the rallies, the battle statistics and the players nearby who could be invited.
namespace lantern::sandbox {
namespace {

using tutorial::AllianceMessageBoardPB;

// The most messages in one page; loadBoard cuts a larger size down to this.
constexpr int BoardPage = 10;
// Counted per alliance: post trims the board to this number once the new message is in.
constexpr int KeptMessages = 200;
/// In bytes.
constexpr std::size_t LongestMessage = 500;
constexpr int Neighbours = 20;

// The board: anyone may read an alliance's, and anyone not blocked by it may write there.

AllianceMessageBoardPB loadBoard(Player& reader, const AllianceMessageBoardPB& request) {
    World& world = reader.world();
    // The entry is not used. The call is there to refuse an unknown alliance with
    // Err_Alliance_Not_Found before its id is used to search the ledger.
    alliance::get(world, request.allianceid());
    require(request.begin() >= 0, Err_Bad_Request);
    AllianceMessageBoardPB reply;
    reply.set_err(Err_None);
    reply.set_allianceid(request.allianceid());
    // A size outside 1 to 10 is pulled into that range, not refused: 0 gives 1 message and 50
    // gives 10. A negative begin, by contrast, has been refused above.
    const int size = std::clamp(request.size(), 1, BoardPage);
    for (const auto& saved :
         world.ledger<AllianceBoardMessage>().newestOwnedBy(request.allianceid(), request.begin(), size)) {
        tutorial::BoardMessagePB& message = *reply.add_messagelist();
        // The assignment replaces the whole message, so the interval has to be set after it. It is
        // the message's age at the time of reading: posted at 1000 and read at 1600, it is 600.
        message = saved.record.message();
        message.set_interval(world.now() - saved.record.posted());
    }
    return reply;
}

AllianceMessageBoardPB post(Player& poster, const AllianceMessageBoardPB& request) {
    World& world = poster.world();
    const alliance::Entry board = alliance::get(world, request.allianceid());
    require(std::ranges::count(board.record.blocked(), poster.id()) == 0, Err_Alliance_Blocked);
    // The size counts bytes, not characters: text that takes three bytes a character in UTF-8 is
    // held to 166 characters.
    require(request.content().size() <= LongestMessage, Err_Bad_Request);
    require(isSoundMessage(request.content(), Lines::Many), Err_Bad_Request);
    Ledger<AllianceBoardMessage> ledger = world.ledger<AllianceBoardMessage>();
    AllianceBoardMessage saved;
    // The id is stored twice, as the ledger's key and inside the message, and the two must agree:
    // erase looks the entry up by the messageid that the client sends.
    const std::int64_t id = ledger.newID();
    tutorial::BoardMessagePB& message = *saved.mutable_message();
    message.set_messageid(static_cast<int>(id));
    message.set_playerid(poster.id());
    message.set_playername(profile::name(poster));
    message.set_content(request.content());
    saved.set_posted(world.now());
    // The owner is the alliance, and the place is the writer's player id, not a spot on the map.
    // erase relies on both: the owner tells whose officers may remove the message, the place tells
    // who wrote it.
    ledger.put({id, request.allianceid(), poster.id(), saved});
    // The new message is already stored and counts towards the limit. Entries are erased from the
    // front, so this relies on the list starting with the oldest: with 203 messages, indexes 0, 1
    // and 2 go and 200 stay.
    const auto messages = ledger.ownedBy(request.allianceid());
    for (std::size_t old = 0; old + KeptMessages < messages.size(); ++old)
        ledger.erase(messages[old].id);

    AllianceMessageBoardPB reply;
    reply.set_err(Err_None);
    reply.set_allianceid(request.allianceid());
    return reply;
}

/// By its writer, or by an officer of the board's alliance who may remove members.
AllianceMessageBoardPB erase(Player& player, const AllianceMessageBoardPB& request) {
    World& world = player.world();
    // The message to erase comes in the same list field that carries a page of the board, so its
    // size is checked before index 0 is read.
    require(request.messagelist_size() == 1, Err_Bad_Request);
    Ledger<AllianceBoardMessage> ledger = world.ledger<AllianceBoardMessage>();
    const auto message = ledger.find(request.messagelist(0).messageid());
    require(message.has_value(), Err_Bad_Request);
    // Having no alliance is not an error here, because a writer may erase a message without
    // belonging to one. The post counts only for somebody else's message, and then the alliances
    // must match: an officer of alliance 7 has no say over the board of alliance 9.
    const std::optional<alliance::Member> member = alliance::membershipOf(world, player.id());
    const bool officer =
        member && member->aid == message->owner &&
        AllianceLogic::operationPositionCheck(AllianceLogic::Operation::Remove, member->post);
    require(message->place == player.id() || officer, Err_Alliance_Right);
    ledger.erase(message->id);
    AllianceMessageBoardPB reply;
    reply.set_err(Err_None);
    reply.add_messagelist()->set_messageid(static_cast<int>(message->id));
    return reply;
}

// The members' cities, for reinforcing them and for the market: the player's own among them, so that the
// others can be measured from it. The list goes first and every member's records follow it, since the
// client counts only the records that come after the list.

void memberCities(Player& player, const NoBody&) {
    // A player in no alliance gets an empty list and no records. The handler pushes its reply
    // itself instead of returning it, since the reply has to leave before the records.
    tutorial::AllianceSupportListPB reply;
    const std::optional<alliance::Member> member = alliance::membershipOf(player.world(), player.id());
    const std::vector<int> members = member ? player.world().membersOf(member->aid) : std::vector<int>{};
    for (const int pid : members) {
        Player other(player.world(), pid);
        tutorial::MemberCityPB& city = *reply.add_list();
        city.set_playerid(pid);
        *city.mutable_city() = toMessage(city::id(other));
    }
    player.push(STC_GET_ALLIANCE_SUPPORT_LIST_BACK, reply);
    for (const int pid : members) {
        Player other(player.world(), pid);
        profile::show(player, other);
    }
}

// Calls for resources, which stand for a while.

tutorial::ResourceHelpListPB resourceCalls(Player& player) {
    // Serves both a plain listing and the reply to a new call, so the caller sees the new call
    // among the others. Listing also writes: it clears the alliance's ended calls out of the
    // ledger.
    World& world = player.world();
    const alliance::Member member = alliance::requireMember(player);
    Ledger<ResourceCall> ledger = world.ledger<ResourceCall>();
    tutorial::ResourceHelpListPB reply;
    reply.set_err(Err_None);
    for (const auto& call : ledger.ownedBy(member.aid)) {
        // A call is over at the very moment it ends, so what stays in the list has a remaining
        // time above zero.
        if (call.record.ends() <= world.now()) {
            ledger.erase(call.id);
            continue;
        }
        tutorial::ResourceHelpPB& entry = *reply.add_resourcehelplist();
        // callForResources stores a call under its caller's player id, so the ledger's id can be
        // sent as the player. That would no longer hold if calls were given ids of their own.
        entry.set_playerid(static_cast<int>(call.id));
        *entry.mutable_resourceidlist() = call.record.resources();
        entry.set_remaining(call.record.ends() - world.now());
    }
    return reply;
}

// Adds the empty request that a handler takes; resourceCalls does without it, so that
// callForResources can share it.
tutorial::ResourceHelpListPB listResourceCalls(Player& player, const NoBody&) {
    return resourceCalls(player);
}

tutorial::ResourceHelpListPB callForResources(Player& player, const tutorial::ResourceHelpPB& request) {
    using namespace objectCateID;
    const alliance::Member member = alliance::requireMember(player);
    const auto& wanted = request.resourceidlist();
    require(!wanted.empty() && wanted.size() <= 2, Err_Bad_Request);
    for (const int resource : wanted)
        require(resource == SILVER || resource == FOOD || resource == WOOD || resource == STONE ||
                    resource == ORE,
                Err_Bad_Request);
    ResourceCall call;
    *call.mutable_resources() = wanted;
    // The end is stored as a moment, so a later change of the configured time does not move calls
    // that already stand. With no time configured the call ends at once, and the listing below
    // drops it again.
    call.set_ends(player.now() + player.lookup<AllianceLT>().GetResourceHelpTime().value_or(0));
    // Keyed by the player's id, so a member has one call at a time: a second replaces the first,
    // resources and end alike. Leaving the alliance erases the call by the same key.
    player.world().ledger<ResourceCall>().put({player.id(), member.aid, 0, call});
    return resourceCalls(player);
}

// Rallies: a member sees those that its alliance leads and those aimed at its members.

tutorial::TimeInfoPB countdown(World& world, std::int64_t from, std::int64_t to) {
    // The interval is the whole length and remaining is what is left of it, neither below 0. From
    // 100 to 400, at 250 this gives 150 of 300; at 500 it gives 0 of 300.
    tutorial::TimeInfoPB time;
    time.set_remaining(std::max<std::int64_t>(0, to - world.now()));
    time.set_interval(std::max<std::int64_t>(0, to - from));
    return time;
}

tutorial::DeclareSidePB sideOf(World& world, int pid) {
    tutorial::DeclareSidePB side;
    side.set_playerid(pid);
    // An id of 0 or less means that no player is there, as with a target that nobody holds; the
    // side then carries the id alone, without point or city.
    if (pid <= 0) return side;
    Player player(world, pid);
    *side.mutable_point() = city::point(player);
    *side.mutable_city() = toMessage(city::id(player));
    return side;
}

int slotsOf(const Rally& rally) {
    // A rally has no count of its own until openSlot writes one, and until then the base number
    // applies.
    return rally.has_slots() ? rally.slots() : WholeDefine::BaseHelpSlot;
}

/// A rally as the alliance's war screens show it: who leads it against whom, and the armies that have joined.
tutorial::RallyPB shown(World& world, const Ledger<Rally>::Entry& entry) {
    const Rally& rally = entry.record;
    // What stands on the target's tile is looked up each time the rally is shown.
    const tutorial::BlockDataPB target = Atlas(world).contentOf(pointOf(entry.place));
    tutorial::RallyPB shown;
    shown.set_declareid(static_cast<int>(entry.id));
    tutorial::DeclareSidePB& leader = *shown.mutable_atkdata();
    // sideOf fills in the city too, and it is taken out again for the leader; the defender keeps
    // it.
    leader = sideOf(world, rally.declarer());
    leader.clear_city();
    tutorial::DeclareSidePB& defender = *shown.mutable_defdata();
    // For a target without a player sideOf leaves the point unset, so the point is then taken from
    // the rally's own tile. With a player there, the tile replaces the point of the player's city.
    defender = sideOf(world, target.playerid());
    *defender.mutable_point() = toPointPB(pointOf(entry.place));
    defender.set_blockid(target.blockid());
    defender.set_blockcate(target.cate());
    *shown.mutable_timeinfo() = countdown(world, rally.begins(), rally.departs());
    // The leader's own army is in the rally as much as those that joined it.
    std::vector<std::int64_t> armyIDs{rally.army_id()};
    armyIDs.insert(armyIDs.end(), rally.joined().begin(), rally.joined().end());
    for (const std::int64_t armyID : armyIDs) {
        const auto army = world.ledger<Army>().find(armyID);
        // An id in the rally may name an army that the ledger no longer holds. Such an army is
        // left out of the message, and the rally itself is not changed.
        if (!army) continue;
        tutorial::DeclareArmyPB& joined = *shown.add_armylist();
        joined.set_playerid(static_cast<int>(army->owner));
        joined.set_troopcount(armies::soldiers(army->record));
        *joined.mutable_timeinfo() = countdown(world, army->record.begins(), army->record.ends());
    }
    Player declarer(world, rally.declarer());
    // The troop limit is worked out from the declarer, whoever is looking; the limit on armies
    // comes from the rally's own slots.
    shown.set_maxcapacity(marches::rallyCapacity(declarer));
    shown.set_maxarmycount(slotsOf(rally));
    return shown;
}

/// The records of every leader and target, sent ahead of the lists: the war hall names them with their
/// alliance's tag as it stands now.
void showSides(Player& viewer, const tutorial::DeclareBattleListDB& lists) {
    // A set, because one player can lead or face several rallies and needs to be sent only once.
    // Ids of 0 or less are targets without a player and have no record.
    std::set<int> players;
    for (const auto* list : {&lists.declarelist(), &lists.bedeclarelist()})
        for (const tutorial::RallyPB& rally : *list)
            for (const int pid : {rally.atkdata().playerid(), rally.defdata().playerid()})
                if (pid > 0) players.insert(pid);
    for (const int pid : players) {
        Player subject(viewer.world(), pid);
        profile::show(viewer, subject);
    }
}

/// The rallies that members of the alliance lead, and those against members' cities.
tutorial::DeclareBattleListDB listRallies(Player& player, const tutorial::DeclareBattleListDB&) {
    World& world = player.world();
    tutorial::DeclareBattleListDB reply;
    const std::optional<alliance::Member> member = alliance::membershipOf(world, player.id());
    // Without an alliance the reply stays empty, with no aid set and no profiles pushed.
    if (!member) return reply;
    reply.set_aid(member->aid);
    Ledger<Rally> ledger = world.ledger<Rally>();
    // One pass over the members fills both lists. The ledger is searched by owner, which is the
    // leader's player id, and then by place, which is the tile of the member's city.
    for (const int pid : world.membersOf(member->aid)) {
        for (const auto& rally : ledger.ownedBy(pid))
            *reply.add_declarelist() = shown(world, rally);
        // A rally against a member's city that is led from within the same alliance is skipped
        // here, since its leader already brings it into the first list.
        Player target(world, pid);
        for (const auto& rally : ledger.at(placeOf(worldPoint(city::point(target)))))
            if (world.allianceOf(static_cast<int>(rally.owner)) != member->aid)
                *reply.add_bedeclarelist() = shown(world, rally);
    }
    // Has to come before the return, because the profiles must reach the client ahead of the
    // reply.
    showSides(player, reply);
    return reply;
}

/// One more slot of the rally that the player leads, for ever more items.
tutorial::OpenAllianceHelpPB openSlot(Player& leader, const NoBody&) {
    constexpr int SlotItem = 102020;
    World& world = leader.world();
    const alliance::Member member = alliance::requireMember(leader);
    Ledger<Rally> ledger = world.ledger<Rally>();
    auto led = ledger.ownedBy(leader.id());
    require(!led.empty(), Err_Bad_Request);
    Ledger<Rally>::Entry& rally = led.front();
    // The price follows from the slots already open: going from 3 to 4 costs the amount set for 3.
    // The maximum is checked before goods::take, so that no items are spent on a slot that cannot
    // be opened.
    const int slots = slotsOf(rally.record);
    require(slots < WholeDefine::MaxHelpSlot, Err_MaxLv);
    goods::take(leader, {{SlotItem, AllianceExtLogic::GetOpenHelpSlotItemCount(slots)}}, Err_Not_Enough);
    rally.record.set_slots(slots + 1);
    // The raised count lasts only once the entry is put back. The notice comes after that, so that
    // a member who reacts to it by listing the rallies finds the new count.
    ledger.put(rally);
    alliance::notifyAlliance(world, member.aid, AllianceNotifyEnum::Notify_DeclareBattle);
    tutorial::OpenAllianceHelpPB reply;
    reply.set_err(Err_None);
    return reply;
}

// The alliance's honours.

tutorial::AllianceBattleInfoPB battleInfo(Player& player, const tutorial::AllianceBattleInfoPB& request) {
    World& world = player.world();
    const alliance::Entry found = alliance::get(world, request.allianceid());
    tutorial::AllianceBattleInfoPB reply;
    reply.set_allianceid(request.allianceid());
    reply.set_attack(found.record.attacks());
    reply.set_citydestroy(found.record.citiesdestroyed());
    reply.set_battlewin(found.record.battleswon());
    reply.set_battlelost(found.record.battleslost());
    const auto placeIn = [&](RankingListType type) {
        const auto ranked = alliance::standings(world, type);
        // The place is the index plus one, so the first in the standings is 1. An alliance missing
        // from them gets the place after the last: with 5 alliances ranked, it is 6.
        const auto at =
            std::ranges::find(ranked, found.id, [](const auto& standing) { return standing.alliance.id; });
        return static_cast<int>(at - ranked.begin()) + 1;
    };
    using enum RankingListType;
    reply.set_powerrank(placeIn(RL_PowerRank));
    // This ranking and the next three are reached by counting on from RL_PowerRank, so they depend
    // on the order of the enum's values; inserting one among them would put figures in the wrong
    // fields.
    reply.set_troopkilledrank(placeIn(RankingListType{static_cast<int>(RL_PowerRank) + 1}));
    reply.set_citydestroyrank(placeIn(RankingListType{static_cast<int>(RL_PowerRank) + 2}));
    reply.set_attackrank(placeIn(RankingListType{static_cast<int>(RL_PowerRank) + 3}));
    reply.set_battlewinrank(placeIn(RankingListType{static_cast<int>(RL_PowerRank) + 4}));
    reply.set_ratiorank(placeIn(RL_RatioRank));
    return reply;
}

// Players nearby who belong to no alliance, the nearest first, for an officer to invite.

tutorial::PersonListPB neighbours(Player& player, const NoBody&) {
    World& world = player.world();
    const tutorial::PointPB home = city::point(player);
    std::vector<std::pair<std::int64_t, int>> nearby;
    for (const int pid : world.playerIDs()) {
        // The player and anybody with a membership are passed over, so the work grows with the
        // number of players in the world, not with the 20 returned.
        if (pid == player.id() || alliance::membershipOf(world, pid)) continue;
        Player other(world, pid);
        const tutorial::PointPB there = city::point(other);
        // Squared distance sorts the same way as distance and needs no root: an offset of (3, 4)
        // gives 25 and comes before (6, 0) with 36. The squares are taken in 64 bits. Equal
        // distances are ordered by the lower player id, the second half of the pair.
        const std::int64_t dx = there.x() - home.x();
        const std::int64_t dy = there.y() - home.y();
        nearby.emplace_back(dx * dx + dy * dy, pid);
    }
    std::ranges::sort(nearby);
    tutorial::PersonListPB reply;
    reply.set_err(Err_None);
    for (std::size_t at = 0; at < nearby.size() && at < Neighbours; ++at)
        reply.add_playerlistid(nearby[at].second);
    return reply;
}

}  // namespace

// Must run for a sandbox before it can answer these requests. The reply id given here for
// memberCities is the same one that the handler pushes under.
void addAllianceServicesFamily(Sandbox& sandbox) {
    sandbox.on(CTS_LOAD_ALLIANCE_MESSAGE_BOARD, STC_LOAD_ALLIANCE_MESSAGE_BOARD_BACK, loadBoard);
    sandbox.on(CTS_LEAVE_A_ALLIANCE_MESSAGE, STC_LEAVE_A_ALLIANCE_MESSAGE_BACK, post);
    sandbox.on(CTS_DEL_ALLIANCE_MESSAGE, STC_DEL_ALLIANCE_MESSAGE_BACK, erase);
    sandbox.on(CTS_GET_ALLIANCE_SUPPORT_LIST, STC_GET_ALLIANCE_SUPPORT_LIST_BACK, memberCities);
    sandbox.on(CTS_GET_RESOURCEHELP_LIST, STC_GET_RESOURCEHELP_LIST_BACK, listResourceCalls);
    sandbox.on(CTS_ADD_RESOURCEHELP, STC_ADD_RESOURCEHELP_BACK, callForResources);
    sandbox.on(CTS_ALLIANCE_DECLARE_BATTLE_DATA, STC_ALLIANCE_DECLARE_BATTLE_DATA_BACK, listRallies);
    sandbox.on(CTS_OPEN_ALLIANCE_HELP, STC_OPEN_ALLIANCE_HELP_BACK, openSlot);
    sandbox.on(CTS_REQUEST_ALLIANCE_BATTLEINFO, STC_REQUEST_ALLIANCE_BATTLEINFO_BACK, battleInfo);
    sandbox.on(CTS_GET_NEIGHBOR, STC_GET_NEIGHBOR_BACK, neighbours);
}

}  // namespace lantern::sandbox
