/*
 * Keeps timed troop jobs by time id and tells TimeQueueMgr of each one put, retimed or removed.
 * The map is changed before the announcement, so a listener that reads the queue back sees the new
 * state.
 */
#include "app/models/troop/TroopQueue.h"

#include <algorithm>

#include "app/models/queue/TimeQueueMgr.h"

namespace lantern {

std::vector<QueueJob> TroopQueue::jobsOf(IdPair city) const {
    std::vector<QueueJob> listed;
    for (const auto& [timeID, job] : jobs_) {
        if (job.city != city) continue;
        QueueJob& entry = listed.emplace_back();
        entry.timeInfo = job.timeInfo;
        entry.troopList = job.troop;
    }
    return listed;
}

bool TroopQueue::isBusy(IdPair city) const {
    return std::ranges::any_of(jobs_, [city](const auto& entry) {
        const TroopJob& job = entry.second;
        return job.city == city && job.timeInfo->remaining() > 0;
    });
}

void TroopQueue::put(int timeID, IdPair city, const Pairs& troop, const tutorial::TimeInfoPB& timeInfo) {
    // Asked before `jobs_[timeID]` inserts an entry; afterwards every job would look like a
    // CHANGE.
    const OperateType type = holds(timeID) ? OperateType::CHANGE : OperateType::ADD;
    TroopJob& job = jobs_[timeID];
    job.city = city;
    job.troop.assign(troop.begin(), troop.end());
    job.timeInfo = makeTimeInfo(timeInfo);
    job.Timer.start(job.timeInfo);
    announce(type, timeID);
}

void TroopQueue::retime(const tutorial::TimeInfoPB& timeInfo) {
    // `at` throws for an id that is not held, before anything is changed or announced.
    TroopJob& job = jobs_.at(timeInfo.timeid());
    job.timeInfo = makeTimeInfo(timeInfo);
    job.Timer.start(job.timeInfo);
    announce(OperateType::CHANGE, timeInfo.timeid());
}

void TroopQueue::remove(int timeID) {
    // Erasing an unknown id does nothing, yet the REMOVE is still announced.
    jobs_.erase(timeID);
    announce(OperateType::REMOVE, timeID);
}

void TroopQueue::announce(OperateType type, int timeID) const {
    sharedMgr<TimeQueueMgr>().dispatchQueueEvent(type, queueType_, timeID);
}

}  // namespace lantern
