#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/activity/ActivityEvents.h"
#include "app/models/queue/TimerItem.h"
#include "protocol/Pairs.h"
#include "protocol/proto/GameTask.pb.h"

namespace tutorial {
class EventExistPB;
}

namespace lantern {

/// Mirrors the personal and alliance events and the offer for rating the game. An event is named by its kind
/// and its position, from 1; one that does not exist reads as 0 or empty. Nothing is pushed, so when an
/// event's countdown ends its kind is asked for again; until the answer comes the ended event stays listed.
class ActivityMgr : public Manager {
public:
    struct EventCounts {
        int personal = 0;
        int alliance = 0;
    };

    ActivityMgr();
    /// The offer for rating the game stays.
    void Refresh() override {
        events_.clear();
        askedAgain_.clear();
    }

    void RequestData(soloType kind);
    /// Nothing answers it; the offer ends with the next `RequestData`.
    void RequestCommentStarReward();

    EventCounts getSoloNum() const;
    /// The id under which an event's ranking of this kind is asked for.
    std::optional<int> getSoloID(RankingListType ranking, int index) const;
    Amount GetLastTime(soloType kind, int index) const;
    /// Whether any event of the kind still has time left, the first or a later one.
    bool isRunning(soloType kind) const;
    /// The least time left of the listed events that still run; 0 when none does.
    Amount GetShortTime() const;
    /// The points so far.
    Amount GetActivation(soloType kind, int index) const;
    /// The tiers, lowest first.
    std::vector<tutorial::ClaimPrizePB> GetRewardList(soloType kind, int index) const;
    /// The ids of the tasks that earn points.
    std::vector<int> GetTaskList(soloType kind, int index) const;

    bool GetCommentStarStatus() const { return isCommentStar_; }
    const Pairs& GetCommentStarReward() const { return commentStarReward_; }

private:
    struct Event {
        tutorial::ActivityEventPB record;
        Amount remaining = 0;
        TimerItem timer;
    };

    void storeEvents(soloType kind, const tutorial::ActivityEventListPB& reply);
    void askAgainAtEnd(soloType kind);
    void RequestCommentStarActivityDataRsP(const tutorial::EventExistPB& reply);
    int countOf(soloType kind) const;
    const Event* find(soloType kind, int index) const;

    /// A deque, because each countdown writes to its event where it stands.
    std::map<soloType, std::deque<Event>> events_;
    std::set<soloType> askedAgain_;
    bool isCommentStar_ = false;
    Pairs commentStarReward_;
};

}  // namespace lantern
