/*
 * Supplies queue jobs for tests that need a busy queue but no real building, march or quest behind
 * it. It registers itself with TimeQueueMgr as the owner of a queue type, answers queueJobs from
 * its own list, and announces each start and end as a queue event.
 */
#pragma once

#include <vector>

#include "app/constant/Build_Cate.h"
#include "app/models/ModuleMgr.h"
#include "app/models/queue/TimeQueueMgr.h"

namespace lantern {

/// Takes the place of the owner of each kind of job that it starts. The server knows nothing of these jobs,
/// and their time stands still.
class PretendedJobs final : public QueueOwner {
public:
    // Interval and remaining time both get the given seconds, so a job looks as if it had just
    // begun. IDs count up from 9001.
    TimeInfo start(QueueType queueType, Amount seconds) {
        QueueJob job;
        job.timeInfo = makeTimeInfo({});
        job.timeInfo->set_timeid(++lastID_);
        job.timeInfo->set_queuecate(static_cast<int>(queueType));
        job.timeInfo->set_interval(seconds);
        job.timeInfo->set_remaining(seconds);
        job.ObjectID = Build_Cate::Build_Farm;
        job.cate = BattleQueue_Cate{1};
        jobs_.push_back(job);

        // The job is already in the list by now, so a listener that asks for the queue during the
        // announcement finds it.
        sharedMgr<TimeQueueMgr>().addOwner(queueType, *this);
        announce(OperateType::ADD, *job.timeInfo);
        return job.timeInfo;
    }

    // Pass the TimeInfo that start returned, since the job is found by comparing it and not by its
    // ID.
    void end(const TimeInfo& time) {
        std::erase_if(jobs_, [&](const QueueJob& job) { return job.timeInfo == time; });
        announce(OperateType::REMOVE, *time);
    }

    std::vector<QueueJob> queueJobs(QueueType queueType) const override {
        std::vector<QueueJob> jobs = jobs_;
        std::erase_if(jobs,
                      [&](const QueueJob& job) { return QueueType{job.timeInfo->queuecate()} != queueType; });
        return jobs;
    }

    void UpdateTimeQueue(const tutorial::TimeInfoPB&) override {}

private:
    static void announce(OperateType type, const tutorial::TimeInfoPB& time) {
        const QueueType queueType{time.queuecate()};
        // March events carry no job ID, while the first job of another type would be announced
        // with 9001.
        const bool isMarch = queueType == QueueType::MarchQue;
        sharedMgr<TimeQueueMgr>().dispatchQueueEvent(type, queueType,
                                                     isMarch ? std::nullopt : std::optional(time.timeid()));
    }

    std::vector<QueueJob> jobs_;
    int lastID_ = 9000;
};

}  // namespace lantern
