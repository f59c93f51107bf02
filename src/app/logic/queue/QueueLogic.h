#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/queue/QueueOwner.h"

namespace lantern {

/// A running job in the form that all kinds share. Its time record is the owner's live one.
struct QueueEntry : QueueJob {
    QueueType queueType = QueueType::NoDefineQue;
    /// One or two lines to show.
    std::vector<std::string> Desc;
    /// The notification that marks its end.
    bool needPush = false;
    std::string pushDesc;
    /// A job that can be finished for free is never also marked for help.
    bool isFree = false;
    bool isHelp = false;
    /// The units of a training, trap or healing job.
    Amount count = 0;
    std::int64_t beginTimestamp = 0;
};

/// The notifications of one name, which replace all earlier ones of that name.
struct PushBatch {
    struct Notice {
        Amount remaining = 0;
        std::string pushDesc;
    };

    std::string name;
    std::vector<Notice> notices;
};

/// Collects the running jobs from their owners, afresh on every call.
namespace QueueLogic {

/// By ascending time id; marches in the world map's order.
std::vector<QueueEntry> GetTimeQueue(QueueType queueType);
std::optional<QueueEntry> GetTimeQueue(QueueType queueType, int timeID);
/// All but the online task: free jobs, then those that may ask for help, then the rest; the newest first.
std::vector<QueueEntry> GetAllTimeQueue();

/// True when no job of the kind runs.
bool CheckQueue(QueueType queueType);
bool CheckQueueIsFree(const tutorial::TimeInfoPB& timeInfo);
bool CheckQueueIsHelp(const tutorial::TimeInfoPB& timeInfo);
bool IsAllianceHelpCate(const tutorial::TimeInfoPB& timeInfo);

/// The title of the speed-up screen; empty for a kind that has none.
std::string speedTitle(QueueType queueType);

/// Schedules the phone's notifications: the ends of the running jobs, then the reminders to come back.
void getPushData();
/// Withdraws them.
void setPushData();

}  // namespace QueueLogic

}  // namespace lantern
