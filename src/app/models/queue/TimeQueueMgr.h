#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/queue/QueueOwner.h"

namespace tutorial {
class AllianceHelpFeedbackPB;
class SpeedUpPB;
}  // namespace tutorial

namespace lantern {

/// A job has started (ADD), has a new record (CHANGE) or has ended (REMOVE).
struct QueueEvent {
    OperateType type;
    QueueType queueType;
    /// Absent for marches, which are announced all at once.
    std::optional<int> timeID;
};

/// The hub of timed jobs: sends speed-ups and cancellations, routes their replies to the job's owner, and is
/// the one channel on which owners announce their jobs. It keeps no job itself.
class TimeQueueMgr : public Manager {
public:
    TimeQueueMgr();
    void Refresh() override {}

    void addOwner(QueueType queueType, QueueOwner& owner) { owners_[queueType] = &owner; }
    /// As their owner lists them; screens ask QueueLogic.
    std::vector<QueueJob> jobsOf(QueueType queueType) const;

    /// The alliance's say on whether help may still be asked for a job. Without one, it may not.
    void setHelpCheck(std::function<bool(int timeID)> check) { helpCheck_ = std::move(check); }
    bool mayAskHelp(int timeID) const { return helpCheck_ && helpCheck_(timeID); }

    void dispatchQueueEvent(OperateType type, QueueType queueType, std::optional<int> timeID = std::nullopt);

    void SpeedUp(int timeID, int itemID, int count);
    void CancelTimeQueue(int timeID);

private:
    void TimeSpeedUpRsp(const tutorial::SpeedUpPB& reply);
    void CancelSpeedUpRsp(const tutorial::TimeInfoPB& reply);
    void AllianceHelpFeedBack(const tutorial::AllianceHelpFeedbackPB& push);
    void removeCancelledJob(int timeID);

    std::map<QueueType, QueueOwner*> owners_;
    std::function<bool(int)> helpCheck_;
};

}  // namespace lantern
