/*
 * Stores the event lists that the server sends for each kind and lets a timer per event count its
 * remaining time down. RequestData asks for a kind, storeEvents replaces that kind's list and
 * announces it, and the reads then look events up by kind and position. When a running event's
 * timer stops, askAgainAtEnd sends the request again, which closes the circle. The offer for
 * rating the game takes its own path and has no timer.
 */
#include "app/models/activity/ActivityMgr.h"

#include <algorithm>

#include "app/command/activity/ActivityCmd.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Event.h"
#include "protocol/globalcmd/GameTask.h"

namespace lantern {

using enum soloType;

ActivityMgr::ActivityMgr() {
    ActivityCmd::registerallpbfiles();
    onReply(STC_TASK_GET_SOLO_LIST_BACK, [this](const auto& reply) { storeEvents(Solo_Player, reply); });
    onReply(STC_REQUEST_ALLIANCE_EVENT_LIST_BACK,
            [this](const auto& reply) { storeEvents(Solo_Alliance, reply); });
    onReply(STC_REQUEST_COMMENT_STAR_DATA_BACK, &ActivityMgr::RequestCommentStarActivityDataRsP);
}

void ActivityMgr::RequestData(soloType kind) {
    switch (kind) {
        case Solo_Player: return ActivityCmd::sendRequestSoloEvent();
        case Solo_Alliance: return ActivityCmd::sendRequestAllianceSoleEvent();
        case Comment_Star: return ActivityCmd::sendRequestCommentStarData();
    }
}

void ActivityMgr::RequestCommentStarReward() {
    ActivityCmd::sendRequestCommentStarReward();
}

ActivityMgr::EventCounts ActivityMgr::getSoloNum() const {
    return {countOf(Solo_Player), countOf(Solo_Alliance)};
}

// A ranking other than RL_SOLO_EVENT is read from the alliance events.
std::optional<int> ActivityMgr::getSoloID(RankingListType ranking, int index) const {
    const Event* event = find(ranking == RankingListType::RL_SOLO_EVENT ? Solo_Player : Solo_Alliance, index);
    return event ? std::optional(event->record.actid()) : std::nullopt;
}

Amount ActivityMgr::GetLastTime(soloType kind, int index) const {
    const Event* event = find(kind, index);
    return event ? event->remaining : 0;
}

bool ActivityMgr::isRunning(soloType kind) const {
    const auto events = events_.find(kind);
    if (events == events_.end()) return false;
    return std::ranges::any_of(events->second, [](const Event& event) { return event.remaining > 0; });
}

/// An event that has ended is passed over: the header counts down to the next end still to come.
Amount ActivityMgr::GetShortTime() const {
    // Times of 0, 500 and 120 give 500 first, compared with itself, and then 120.
    std::optional<Amount> shortest;
    for (const auto& [kind, events] : events_)
        for (const Event& event : events)
            if (event.remaining > 0) shortest = std::min(shortest.value_or(event.remaining), event.remaining);
    return shortest.value_or(0);
}

Amount ActivityMgr::GetActivation(soloType kind, int index) const {
    const Event* event = find(kind, index);
    return event ? event->record.activation() : 0;
}

std::vector<tutorial::ClaimPrizePB> ActivityMgr::GetRewardList(soloType kind, int index) const {
    const Event* event = find(kind, index);
    if (!event) return {};
    const auto& sent = event->record.claimprizegroup();
    std::vector<tutorial::ClaimPrizePB> tiers(sent.begin(), sent.end());
    // Sorts a copy, so the stored record keeps the order in which it came; tiers with equal ids
    // keep theirs too.
    std::ranges::stable_sort(tiers, {}, &tutorial::ClaimPrizePB::prizeid);
    return tiers;
}

std::vector<int> ActivityMgr::GetTaskList(soloType kind, int index) const {
    const Event* event = find(kind, index);
    if (!event) return {};
    std::vector<int> taskIDs;
    for (const tutorial::TaskPB& task : event->record.taskgroup())
        taskIDs.push_back(task.taskid());
    return taskIDs;
}

void ActivityMgr::storeEvents(soloType kind, const tutorial::ActivityEventListPB& reply) {
    // An empty reply or one with an error leaves the earlier list in place and announces nothing.
    if (reply.ByteSizeLong() == 0 || reply.err() != Err_None) return;

    std::deque<Event>& events = events_[kind];
    events.clear();
    for (const tutorial::ActivityEventPB& record : reply.activityeventlist()) {
        Event& event = events.emplace_back();
        event.record = record;
        event.remaining = record.remainingtime();
        event.timer.start(event.remaining, [&event](Amount remaining) { event.remaining = remaining; });
        // An event that arrives with no time left gets no listener, so an answer that still lists
        // it does not set off the next request.
        if (event.remaining > 0) event.timer.addStopEventListener([this, kind] { askAgainAtEnd(kind); });
    }
    askedAgain_.erase(kind);
    gViewEvent().dispatch(ViewEventEnum::event_solo_event_data{kind});
}

/// The next event of the kind begins as one ends, so the header and the list move on to it rather than stand
/// at zero. Events of one kind that end together ask once.
void ActivityMgr::askAgainAtEnd(soloType kind) {
    // The kind stays in askedAgain_ until storeEvents accepts a list or Refresh clears it. With
    // two events ending at once, the first inserts the kind and sends, the second finds it there
    // and returns.
    if (!askedAgain_.insert(kind).second) return;
    RequestData(kind);
}

void ActivityMgr::RequestCommentStarActivityDataRsP(const tutorial::EventExistPB& reply) {
    // Each answer replaces the offer: an error takes back both the flag and the reward, without an
    // event.
    isCommentStar_ = reply.err() == Err_None;
    commentStarReward_ = isCommentStar_ ? reply.reward() : Pairs{};
    if (isCommentStar_) gViewEvent().dispatch(ViewEventEnum::event_solo_event_data{Comment_Star});
}

int ActivityMgr::countOf(soloType kind) const {
    const auto events = events_.find(kind);
    return events == events_.end() ? 0 : static_cast<int>(events->second.size());
}

const ActivityMgr::Event* ActivityMgr::find(soloType kind, int index) const {
    // Position 1 is element 0. A kind without a list counts 0, so no index passes and at() is not
    // reached.
    return index >= 1 && index <= countOf(kind) ? &events_.at(kind)[index - 1] : nullptr;
}

}  // namespace lantern
