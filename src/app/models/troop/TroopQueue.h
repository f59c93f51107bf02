#pragma once

#include <map>
#include <vector>

#include "app/models/queue/QueueOwner.h"
#include "protocol/Pairs.h"

namespace lantern {

/// A batch in training or in healing. It stays, with no time left, until the server says that it has ended.
struct TroopJob {
    IdPair city;
    /// Kind and count.
    std::vector<tutorial::SingleDataPB> troop;
    TimeInfo timeInfo;
    TimerItem Timer;
};

/// The training, trap or healing jobs of all the player's cities. Every change is announced as a queue event.
class TroopQueue {
public:
    explicit TroopQueue(QueueType queueType) : queueType_(queueType) {}

    /// By time id.
    const std::map<int, TroopJob>& jobs() const { return jobs_; }
    bool holds(int timeID) const { return jobs_.contains(timeID); }
    std::vector<QueueJob> jobsOf(IdPair city) const;
    /// Whether a job of the city still has time left.
    bool isBusy(IdPair city) const;

    /// Adds the job, or replaces the one with that time id.
    void put(int timeID, IdPair city, const Pairs& troop, const tutorial::TimeInfoPB& timeInfo);
    /// The job must be held.
    void retime(const tutorial::TimeInfoPB& timeInfo);
    void remove(int timeID);
    /// Announces nothing.
    void clear() { jobs_.clear(); }

private:
    void announce(OperateType type, int timeID) const;

    QueueType queueType_;
    std::map<int, TroopJob> jobs_;
};

}  // namespace lantern
