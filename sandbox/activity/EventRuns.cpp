/*
 * Runs the personal and the alliance events from the clock, the deeds of players and the tables.
 * Which run is under way is computed from the time, not stored; every score carries the end of the
 * run it belongs to and is reset when it is next touched in another run. Deeds enter through
 * count, become points, pay the tiers they reach and then move the scorer within the rankings.
 * startClock opens the first runs, and from then on each endRun pays the places of the finished
 * run and opens the next, which schedules its own end.
 */
#include "sandbox/activity/EventRuns.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/config/ItemLibClassify.h"
#include "app/config/task/TaskLT.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/proto/MailPB.pb.h"
#include "sandbox/Courier.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Profile.h"
#include "sandbox/ranking/Standings.pb.h"

namespace lantern::sandbox::events {
namespace {

using tutorial::RankingEntryPB;
using tutorial::RankingListPB;

/// Midnight UTC before the schedule's first day. Its events have taken turns ever since.
constexpr std::int64_t RotationStart = 1'423'526'400;
/// How long an alliance's tier waits among a member's gifts.
constexpr std::int64_t GiftLife = 24 * 3600;

const KeyIndex<ActivityRow>& rotationOf(World& world, Kind kind) {
    const ActivityLT& table = world.tables().get<ActivityLT>();
    return kind == Kind::Personal ? table.rotation() : table.allianceRotation();
}

const std::vector<const ActivationRewardRow*>& tiersOf(World& world, Kind kind, int activityID) {
    const ActivityLT& table = world.tables().get<ActivityLT>();
    return kind == Kind::Personal ? table.tiersOf(activityID) : table.allianceTiersOf(activityID);
}

// For alliances this is the list of the alliances themselves. Their members are ranked in a second
// list, RL_AllianceMemberEvent, which callers name directly.
RankingListType rankingOf(Kind kind) {
    return kind == Kind::Personal ? RankingListType::RL_SOLO_EVENT : RankingListType::RL_ALLIANCE_EVENT;
}

// The rankings of the runs under way.

auto& listsOf(World& world) {
    return *world.shared<EventStandings>().mutable_lists();
}

// A list is known by its type and event id together. The pointer leads into the shared standings,
// so it must not be used after dropList, which shifts the lists that remain.
RankingListPB* findList(World& world, RankingListType type, int activityID) {
    for (RankingListPB& list : listsOf(world))
        if (list.rankingtype() == static_cast<int>(type) && list.extraid() == activityID) return &list;
    return nullptr;
}

// Removes the matching list and closes the gap, keeping the others in order; where there is none,
// nothing changes.
void dropList(World& world, RankingListType type, int activityID) {
    auto& lists = listsOf(world);
    const auto gone = std::remove_if(lists.begin(), lists.end(), [&](const RankingListPB& list) {
        return list.rankingtype() == static_cast<int>(type) && list.extraid() == activityID;
    });
    lists.erase(gone, lists.end());
}

/// A new run's list, last, with the prizes of its places; the run before it of the same event goes.
void openList(World& world, RankingListType type, int activityID, Kind prizeKind) {
    // The same event comes round again under the same id, so a list left from its last turn would
    // mix old entries with new ones. Until then a finished run's list stays in the standings.
    dropList(world, type, activityID);
    RankingListPB& list = *listsOf(world).Add();
    list.set_rankingtype(static_cast<int>(type));
    list.set_extraid(activityID);
    for (const EventRankPrizeRow* row :
         world.tables().get<ActivityLT>().rankPrizesOf(static_cast<int>(prizeKind))) {
        tutorial::RankingRewardPB& prize = *list.add_rankingrewardinfo();
        prize.set_ranking(row->Ranking);
        *prize.mutable_rewardlist() = toPairs(row->Prize);
    }
}

RankingListPB& listOf(World& world, RankingListType type, int activityID, Kind prizeKind) {
    if (RankingListPB* found = findList(world, type, activityID)) return *found;
    openList(world, type, activityID, prizeKind);
    // Cannot be null, as openList has just added this very list.
    return *findList(world, type, activityID);
}

/// What undoes one placing in a list: the places that it numbered anew are numbered as they were, its
/// entry goes and the one that it replaced comes back to where it stood.
struct Unplacing {
    // Both are indexes: the list within the standings, and where the new entry stands within that
    // list.
    int list = 0;
    int at = 0;
    // The index at which the old entry of the same id stood before it was taken out, with the
    // entry itself; empty for a first placing.
    std::optional<std::pair<int, RankingEntryPB>> replaced;
    /// By the places as the placing left them; none where there was no number.
    std::vector<std::pair<int, std::optional<int>>> numbers;

    // Works backwards through what place did. The numbers must come first, because their indexes
    // count the entries with the new one still among them. Say C rises from third to first over A
    // and B: A and B get 1 and 2 back, C's new entry is removed from index 0, and the old C, still
    // numbered 3, returns to index 2.
    void operator()(EventStandings& standings) const {
        auto& entries = *standings.mutable_lists(list)->mutable_rankinglist();
        for (const auto& [index, number] : numbers) {
            if (number)
                entries.Mutable(index)->set_ranking(*number);
            else
                entries.Mutable(index)->clear_ranking();
        }
        // Swapping the entry step by step to the end keeps the others in order, and the end is
        // where RemoveLast takes it from.
        for (int index = at; index < entries.size() - 1; ++index)
            entries.SwapElements(index, index + 1);
        entries.RemoveLast();
        if (!replaced) return;
        entries.Add()->CopyFrom(replaced->second);
        for (int index = entries.size() - 1; index > replaced->first; --index)
            entries.SwapElements(index, index - 1);
    }
};

/// Moves the entry to its place, best first and equal scores in ascending id, and numbers the places.
Unplacing place(RankingListPB& list, RankingEntryPB entry, int listIndex = 0) {
    Unplacing unplacing{.list = listIndex};
    auto& entries = *list.mutable_rankinglist();
    // The scorer's old entry has to go before the new place is sought; otherwise it would be
    // listed twice and the index found would count a place that is about to vanish.
    const auto old =
        std::ranges::find_if(entries, [&](const RankingEntryPB& held) { return held.id() == entry.id(); });
    if (old != entries.end()) {
        unplacing.replaced.emplace(static_cast<int>(old - entries.begin()), std::move(*old));
        entries.erase(old);
    }
    // Finds the first entry that the new one beats, which works only because the list is already
    // in order. With 90 (id 4), 50 (id 2) and 50 (id 9), a new 50 for id 5 stops at id 9 and takes
    // index 2. If it beats none, it goes last.
    const auto before = std::ranges::find_if(entries, [&](const RankingEntryPB& held) {
        return held.score() < entry.score() || (held.score() == entry.score() && held.id() > entry.id());
    });
    // Kept as an index because adding to the list may invalidate the iterator.
    unplacing.at = static_cast<int>(before - entries.begin());
    entries.Add(std::move(entry));
    for (int index = entries.size() - 1; index > unplacing.at; --index)
        entries.SwapElements(index, index - 1);
    for (int index = 0; index < entries.size(); ++index) {
        RankingEntryPB& held = *entries.Mutable(index);
        // Only places whose number changes are written and recorded, so undoing touches no more
        // than the placing did. The new entry arrives without a number and is recorded as having
        // had none.
        if (held.has_ranking() && held.ranking() == index + 1) continue;
        unplacing.numbers.emplace_back(index,
                                       held.has_ranking() ? std::optional(held.ranking()) : std::nullopt);
        held.set_ranking(index + 1);
    }
    return unplacing;
}

/// Within a list that is open, a refused transaction undoes only this placing, not a copy of every list.
void placeIn(World& world, RankingListType type, int activityID, Kind prizeKind, RankingEntryPB entry) {
    // Searches through the read-only view, so that finding the list does not itself ask for the
    // whole standings to be changed.
    const auto& lists = world.readShared<EventStandings>().lists();
    const auto open = std::ranges::find_if(lists, [&](const RankingListPB& list) {
        return list.rankingtype() == static_cast<int>(type) && list.extraid() == activityID;
    });
    // Without an open list there is nothing to amend in place; the list is opened and filled
    // through the ordinary shared state, and the undo record that place returns is not used.
    if (open == lists.end()) {
        place(listOf(world, type, activityID, prizeKind), std::move(entry));
        return;
    }
    // An index, not the reference found, since the change is made on the standings handed to the
    // lambda. Unplacing keeps the same index to find the list again.
    const auto index = static_cast<int>(open - lists.begin());
    world.amendShared<EventStandings>([&](EventStandings& standings) {
        return place(*standings.mutable_lists(index), std::move(entry), index);
    });
}

/// A member's entry, with the membership and alliance already looked up.
RankingEntryPB playerEntry(Player& player, Amount points, const std::optional<alliance::Member>& member,
                           const std::optional<alliance::Entry>& found) {
    RankingEntryPB entry;
    entry.set_id(player.id());
    entry.set_score(static_cast<double>(points));
    entry.set_name(profile::name(player));
    entry.set_kingdom(KingdomID);
    entry.set_icon(static_cast<int>(goods::count(player, objectCateID::ICON)));
    if (member) {
        entry.set_pos(member->post);
        entry.set_allianceid(member->aid);
        // The alliance's id and head count need only the membership; its name needs the alliance's
        // record too and is left unset if that was not found.
        entry.set_allianceheadcount(player.world().memberCount(member->aid));
        if (found) entry.set_alliancename(found->record.name());
    }
    return entry;
}

RankingEntryPB playerEntry(Player& player, Amount points) {
    const std::optional<alliance::Member> member = alliance::membershipOf(player.world(), player.id());
    const std::optional<alliance::Entry> found =
        member ? alliance::find(player.world(), member->aid) : std::nullopt;
    return playerEntry(player, points, member, found);
}

RankingEntryPB allianceEntry(World& world, const alliance::Entry& found, Amount points) {
    const auto aid = static_cast<int>(found.id);
    RankingEntryPB entry;
    // The alliance's id serves as the entry's id, which is what sendAlliancePrizes compares with
    // the allianceid of the members' entries.
    entry.set_id(aid);
    entry.set_score(static_cast<double>(points));
    entry.set_name(found.record.name());
    entry.set_kingdom(KingdomID);
    entry.set_allianceid(aid);
    entry.set_alliancename(found.record.name());
    entry.set_allianceheadcount(world.memberCount(aid));
    entry.set_allheraldrytop(found.record.topurl());
    entry.set_allheraldrybottom(found.record.bottomurl());
    return entry;
}

// Scores, brought to the run under way.

EventScore& personalScore(Player& player, const Run& run) {
    // The end of the run serves as the run's identity. On a mismatch the points, the tiers paid
    // and the carried remainders all go together; keeping the paid tiers would withhold the same
    // thresholds in the new run.
    EventScore& score = player.state<EventScore>();
    if (score.run_ends_at() != run.endsAt) {
        score.set_run_ends_at(run.endsAt);
        score.set_points(0);
        score.clear_paid();
        score.clear_carry();
    }
    return score;
}

EventScore& memberScore(Player& player, const Run& run) {
    EventScore& score = player.state<EventScore>();
    // Stamped apart from the personal score, because the two kinds follow separate rotations.
    // There are no paid tiers here: those are kept for the alliance as a whole.
    if (score.alliance_run_ends_at() != run.endsAt) {
        score.set_alliance_run_ends_at(run.endsAt);
        score.set_alliance_points(0);
        score.clear_alliance_carry();
    }
    return score;
}

AllianceEventScores& allianceScores(World& world, const Run& run) {
    AllianceEventScores& scores = world.shared<AllianceEventScores>();
    // One stamp covers all alliances, so the first touch in a new run clears every alliance's
    // score at once.
    if (scores.run_ends_at() != run.endsAt) {
        scores.set_run_ends_at(run.endsAt);
        scores.clear_alliances();
    }
    return scores;
}

// A tier is remembered by the points it asks for, not by its position in the table.
bool isPaid(const google::protobuf::RepeatedField<std::int64_t>& paid, std::int64_t tier) {
    return std::ranges::find(paid, tier) != paid.end();
}

tutorial::ActivityEventPB recordOf(World& world, Kind kind, const Run& run, Amount points,
                                   const google::protobuf::RepeatedField<std::int64_t>& paid) {
    tutorial::ActivityEventPB record;
    record.set_actid(run.event->activityID);
    // Above zero, since runAt picks a run that ends after the time it is given.
    record.set_remainingtime(run.endsAt - world.now());
    record.set_activation(points);
    for (const int taskID : run.event->EventList)
        record.add_taskgroup()->set_taskid(taskID);
    for (const ActivationRewardRow* row : tiersOf(world, kind, run.event->activityID)) {
        tutorial::ClaimPrizePB& tier = *record.add_claimprizegroup();
        tier.set_prizeid(row->Activation);
        tier.set_isclaimed(isPaid(paid, row->Activation));
        *tier.mutable_reward() = toPairs(row->Prize);
    }
    return record;
}

// What a deed earns.

/// A construction counts as one, whatever level it reaches; any other deed counts its amount.
bool matches(const TaskGoal& goal, const Deed& deed) {
    const bool isConstruction = deed.kind == TaskClass::EVENT_LEVEL &&
                                ItemLibClassify::GetCateIDOID(deed.subject) == objectCateID::BUILDING;
    // This goal is tested before the kinds are compared, because its kind, FINISH_COUNT, differs
    // from the EVENT_LEVEL of the deed that meets it.
    if (goal.kind == TaskClass::FINISH_COUNT && goal.firstID == objectCateID::RIGHT_CONSTRUCT_SPEED_UP)
        return isConstruction;
    if (goal.kind != deed.kind) return false;
    // Zero in firstID accepts any subject, and zero in secondID any quality. Otherwise the
    // subject's quality must equal secondID, and a subject that has none does not match.
    if (goal.firstID != 0 && goal.firstID != deed.subject) return false;
    if (goal.secondID == 0) return true;
    const std::optional<Colors> quality = ItemLibClassify::GetPropertyColor(deed.subject);
    return quality && static_cast<int>(*quality) == goal.secondID;
}

// For EVENT_LEVEL the deed's amount is ignored, so raising something to level 20 counts the same
// as raising it to level 2.
Amount unitsOf(const Deed& deed) {
    return deed.kind == TaskClass::EVENT_LEVEL ? 1 : deed.amount;
}

/// The points that the run's tasks give for the deed; what falls short of a point is carried to the next.
Amount pointsFor(Player& player, const Run& run, const Deed& deed,
                 google::protobuf::Map<int, std::int64_t>& carry) {
    const TaskLT& tasks = player.lookup<TaskLT>();
    Amount points = 0;
    for (const int taskID : run.event->EventList) {
        const SoloEventRow* row = findRow(tasks.SoloEvent(), taskID);
        // A target of zero or less is skipped here, which also keeps the division below from
        // dividing by zero.
        if (!row || row->Target.amount <= 0 || !matches(row->Target, deed)) continue;
        const std::optional<std::int64_t> each = tasks.GetSoloEventReward(taskID);
        if (!each) continue;
        // A task without a remainder yet starts from zero. This is a reference into the stored
        // map, so what is left in it lasts until the next deed.
        std::int64_t& held = carry[taskID];
        held += unitsOf(deed);
        // Divides before multiplying, so only full targets pay. With a target of 1000 worth 3
        // points and 400 held, a deed of 1700 makes 2100: two full targets give 6 points and 100
        // stays held.
        points += held / row->Target.amount * *each;
        held %= row->Target.amount;
    }
    return points;
}

void mailPrize(Player& receiver, MessageType type, const Amounts& prize, std::optional<int> ranking = {}) {
    tutorial::Mail mail;
    mail.set_mailtype(static_cast<int>(MailType::NOTICE_MAIL));
    mail.set_messagetype(static_cast<int>(type));
    for (const auto& [objectID, count] : prize) {
        tutorial::SingleDataPB& item = *mail.add_item();
        item.set_key(objectID);
        item.set_value(count);
    }
    // Only prizes for a place carry a ranking; mails for tiers leave it out. The reward is then
    // given twice in the mail, as items and within the rank information.
    if (ranking) {
        mail.mutable_rankinfo()->set_ranking(*ranking);
        *mail.mutable_rankinfo()->mutable_reward() = toPairs(prize);
    }
    receiver.world().service<Courier>().sendMail(receiver, std::move(mail));
}

void payPersonalTiers(Player& player, const Run& run, EventScore& score) {
    for (const ActivationRewardRow* row : tiersOf(player.world(), Kind::Personal, run.event->activityID)) {
        // One deed may pass several tiers. If points rise from 90 to 260 with tiers at 100, 250
        // and 500, the first two are mailed now and the third waits. The loop does not stop at an
        // unreached tier, so it does not depend on the table's order.
        if (score.points() < row->Activation || isPaid(score.paid(), row->Activation)) continue;
        score.add_paid(row->Activation);
        mailPrize(player, MessageType::MAIL_SOLO_EVENT_GOAL, row->Prize);
    }
}

void giveGift(Player& member, const Amounts& reward) {
    AllianceGifts& gifts = member.state<AllianceGifts>();
    // The counter is stored apart from the list, so a new gift's index does not depend on how many
    // gifts are still held.
    gifts.set_lastindex(gifts.lastindex() + 1);
    AllianceGifts::Gift& gift = *gifts.add_gifts();
    gift.set_index(gifts.lastindex());
    *gift.mutable_reward() = toPairs(reward);
    gift.set_expires(member.now() + GiftLife);
}

/// Into the gifts of every member who has scored in the run; the others have not earned it.
void payAllianceTiers(World& world, int aid, const Run& run, AllianceEventScores::Score& score) {
    for (const ActivationRewardRow* row : tiersOf(world, Kind::Alliance, run.event->activityID)) {
        if (score.points() < row->Activation || isPaid(score.paid(), row->Activation)) continue;
        score.add_paid(row->Activation);
        for (const int pid : world.membersOf(aid)) {
            Player member(world, pid);
            // Going through memberScore first brings the member to this run, so points left from
            // an earlier run do not earn the gift.
            if (memberScore(member, run).alliance_points() > 0) giveGift(member, row->Prize);
        }
        // Once for each tier reached, after the gifts have been added.
        alliance::notifyAlliance(world, aid, AllianceNotifyEnum::Notify_Gift);
    }
}

void countPersonal(Player& player, std::span<const Deed> deeds) {
    World& world = player.world();
    const Run run = runAt(world, Kind::Personal, world.now());
    EventScore& score = personalScore(player, run);
    // Tiers are paid deed by deed, but the ranking is touched once after the batch, and only if
    // points were gained. Deeds that fall short still leave their remainder in the carry.
    bool hasGained = false;
    for (const Deed& deed : deeds) {
        const Amount gained = pointsFor(player, run, deed, *score.mutable_carry());
        if (gained == 0) continue;
        score.set_points(score.points() + gained);
        payPersonalTiers(player, run, score);
        hasGained = true;
    }
    if (!hasGained) return;
    placeIn(world, RankingListType::RL_SOLO_EVENT, run.event->activityID, Kind::Personal,
            playerEntry(player, score.points()));
}

void countForAlliance(Player& player, std::span<const Deed> deeds) {
    World& world = player.world();
    const std::optional<alliance::Member> member = alliance::membershipOf(world, player.id());
    if (!member) return;
    const int aid = member->aid;
    const Run run = runAt(world, Kind::Alliance, world.now());
    EventScore& own = memberScore(player, run);
    // Also marks whether the batch gained anything: it stays empty until a deed earns points and
    // the alliance is found, and the check after the loop relies on that.
    std::optional<alliance::Entry> found;
    for (const Deed& deed : deeds) {
        const Amount gained = pointsFor(player, run, deed, *own.mutable_alliance_carry());
        // Most deeds earn nothing on the day, so the alliance is looked up only for those that do.
        if (gained == 0) continue;
        if (!found) found = alliance::find(world, aid);
        if (!found) continue;
        // The player's own points are raised before the tiers are paid, because a tier's gifts go
        // only to members whose points are above zero. Someone whose first points complete the
        // tier thus gets its gift too.
        own.set_alliance_points(own.alliance_points() + gained);
        AllianceEventScores::Score& score = (*allianceScores(world, run).mutable_alliances())[aid];
        score.set_points(score.points() + gained);
        payAllianceTiers(world, aid, run, score);
    }
    if (!found) return;
    const int activityID = run.event->activityID;
    const auto& scores = allianceScores(world, run).alliances();
    // The entry for this alliance must exist for at() to succeed. It does, because reaching this
    // line means the loop has added points to it.
    placeIn(world, RankingListType::RL_ALLIANCE_EVENT, activityID, Kind::Alliance,
            allianceEntry(world, *found, scores.at(aid).points()));
    placeIn(world, RankingListType::RL_AllianceMemberEvent, activityID, Kind::Alliance,
            playerEntry(player, own.alliance_points(), member, found));
}

// Null means that the place wins nothing, which the senders below take as the sign to stop.
const Amounts* prizeOfPlace(World& world, Kind kind, int ranking) {
    for (const EventRankPrizeRow* row : world.tables().get<ActivityLT>().rankPrizesOf(static_cast<int>(kind)))
        if (row->Ranking == ranking) return &row->Prize;
    return nullptr;
}

void sendPersonalPrizes(World& world, const RankingListPB& list) {
    for (const RankingEntryPB& entry : list.rankinglist()) {
        const Amounts* prize = prizeOfPlace(world, Kind::Personal, entry.ranking());
        // Entries stand in order of place, so the first place without a prize ends the search.
        // With prizes for places 1 to 3, the fourth entry stops the loop however long the list is.
        // This relies on the table having no gap between its places.
        if (!prize) break;
        Player winner(world, entry.id());
        mailPrize(winner, MessageType::MAIL_SOLO_EVENT_RANK, *prize, entry.ranking());
    }
}

/// Each member of a placed alliance who scored in the run is sent its place's prize.
void sendAlliancePrizes(World& world, const RankingListPB& list, const RankingListPB* members) {
    if (!members) return;
    for (const RankingEntryPB& entry : list.rankinglist()) {
        const Amounts* prize = prizeOfPlace(world, Kind::Alliance, entry.ranking());
        if (!prize) break;
        for (const RankingEntryPB& member : members->rankinglist()) {
            // Compares the alliance written in the member's entry when it was placed, not a
            // membership looked up now.
            if (member.allianceid() != entry.id() || member.score() <= 0) continue;
            Player winner(world, member.id());
            mailPrize(winner, MessageType::MAIL_ALLIANCE_EVENT_RANK, *prize, entry.ranking());
        }
    }
}

void openRun(World& world, Kind kind, const Run& run) {
    const int activityID = run.event->activityID;
    // openList and not listOf, so that the run starts empty even if a list for this event already
    // exists.
    openList(world, rankingOf(kind), activityID, kind);
    if (kind == Kind::Alliance) openList(world, RankingListType::RL_AllianceMemberEvent, activityID, kind);
    // The event carries the kind, the event id and the end, because by the time it is handled the
    // clock already points to another run.
    EventRunEnds end;
    end.set_kind(static_cast<int>(kind));
    end.set_activity_id(activityID);
    end.set_ends_at(run.endsAt);
    world.schedule(run.endsAt, end);
}

}  // namespace

// Finds the run by walking one cycle of the rotation. Take lengths of 10, 20 and 30 seconds and a
// time 75 seconds after RotationStart: the cycle is 60 long, so this one began at 60; the first
// event ends at 70, which is past, and the second ends at 90, so it is chosen. The rotation must
// hold at least one event of positive length, or there is neither a cycle to divide by nor an
// event to return.
Run runAt(World& world, Kind kind, std::int64_t at) {
    const KeyIndex<ActivityRow>& rotation = rotationOf(world, kind);
    Amount period = 0;
    for (const auto& [activityID, event] : rotation)
        period += event->length;

    // For the moment endsAt holds the start of the cycle; the loop adds each length to it.
    Run run{nullptr, at - floorMod(at - RotationStart, period)};
    for (const auto& [activityID, event] : rotation) {
        run = {event, run.endsAt + event->length};
        // Strictly later, so the instant at which a run ends already belongs to the next one.
        // endRun depends on this.
        if (run.endsAt > at) break;
    }
    return run;
}

tutorial::ActivityEventPB personalRecord(Player& player) {
    World& world = player.world();
    const Run run = runAt(world, Kind::Personal, world.now());
    // Resets a score left from an earlier run before it is read, so a player who has not scored in
    // this run sees zero points and no tier claimed.
    const EventScore& score = personalScore(player, run);
    return recordOf(world, Kind::Personal, run, score.points(), score.paid());
}

std::optional<tutorial::ActivityEventPB> allianceRecord(Player& player) {
    World& world = player.world();
    const std::optional<int> aid = world.allianceOf(player.id());
    if (!aid) return std::nullopt;
    const Run run = runAt(world, Kind::Alliance, world.now());
    const auto& scores = allianceScores(world, run).alliances();
    // Looks the alliance up without inserting it, so that merely asking does not add an empty
    // score. An alliance that has not scored is shown the default, with zero points.
    const auto found = scores.find(*aid);
    const AllianceEventScores::Score& score =
        found == scores.end() ? AllianceEventScores::Score::default_instance() : found->second;
    return recordOf(world, Kind::Alliance, run, score.points(), score.paid());
}

void count(Player& player, std::span<const Deed> deeds) {
    // Deeds done while a new player is being furnished leave no points and no remainder in either
    // event.
    if (player.read<EventScore>().furnishing()) return;
    countPersonal(player, deeds);
    countForAlliance(player, deeds);
}

void startClock(World& world) {
    EventClock& clock = world.shared<EventClock>();
    // The flag is kept in shared state. Opening the runs a second time would empty their rankings
    // and schedule each end twice.
    if (clock.scheduled()) return;
    clock.set_scheduled(true);
    for (const Kind kind : {Kind::Personal, Kind::Alliance})
        openRun(world, kind, runAt(world, kind, world.now()));
}

void endRun(World& world, const EventRunEnds& end) {
    const Kind kind{end.kind()};
    // Prizes are sent before the next run opens, since opening a run drops the list of the same
    // event id. If the list is missing no prizes go out, but the rotation still moves on.
    if (const RankingListPB* list = findList(world, rankingOf(kind), end.activity_id())) {
        if (kind == Kind::Personal)
            sendPersonalPrizes(world, *list);
        else
            sendAlliancePrizes(world, *list,
                               findList(world, RankingListType::RL_AllianceMemberEvent, end.activity_id()));
    }
    // Asks for the run at the recorded end, not at the present time. The end belongs to the
    // following run, so even if it is handled late the runs follow one another without a gap.
    openRun(world, kind, runAt(world, kind, end.ends_at()));
}

}  // namespace lantern::sandbox::events
