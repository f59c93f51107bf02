/*
 * Connects timed jobs with the managers that own them, without storing any job itself. Owners sign
 * up by queue type; jobsOf asks them for their jobs, and replies to speed-ups and cancellations
 * are passed back to them to apply. Screens learn of changes through the queue events that owners
 * send with dispatchQueueEvent.
 */
#include "app/models/queue/TimeQueueMgr.h"

#include "app/command/queue/TimeUpdateCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "protocol/globalcmd/TimeUpdate.h"

namespace lantern {

TimeQueueMgr::TimeQueueMgr() {
    onReplyOrPush(STC_TIME_SPEED_UP_BACK, &TimeQueueMgr::TimeSpeedUpRsp);
    onReplyOrPush(STC_TIME_CANCEL_BACK, &TimeQueueMgr::CancelSpeedUpRsp);
    onReply(STC_ALLIANCE_HELP_FEEDBACK, &TimeQueueMgr::AllianceHelpFeedBack);
    TimeUpdateCmd::registerallpbfiles();
}

std::vector<QueueJob> TimeQueueMgr::jobsOf(QueueType queueType) const {
    const auto owner = owners_.find(queueType);
    // A kind that nobody has signed up for simply has no jobs.
    if (owner == owners_.end()) return {};
    return owner->second->queueJobs(queueType);
}

void TimeQueueMgr::dispatchQueueEvent(OperateType type, QueueType queueType, std::optional<int> timeID) {
    dispatch(QueueEvent{type, queueType, timeID});
}

void TimeQueueMgr::SpeedUp(int timeID, int itemID, int count) {
    TimeUpdateCmd::sendSpeedUp(timeID, itemID, count);
    // Counted as one use, however many items it takes.
    sharedMgr<DataAnalysisMgr>().UseItem(itemID);
}

void TimeQueueMgr::CancelTimeQueue(int timeID) {
    TimeUpdateCmd::sendCancelSpeedUp(timeID);
}

void TimeQueueMgr::TimeSpeedUpRsp(const tutorial::SpeedUpPB& reply) {
    // The waiting state ends before the error check, so a refusal does not leave the player
    // waiting.
    presenter().stopWaiting();
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());

    // Marches are listed here, but sped up through their own manager.
    const QueueType queueType{reply.timeinfo().queuecate()};
    const auto owner = owners_.find(queueType);
    // A kind without an owner is ignored.
    if (owner != owners_.end() && queueType != QueueType::MarchQue)
        owner->second->UpdateTimeQueue(reply.timeinfo());
}

void TimeQueueMgr::CancelSpeedUpRsp(const tutorial::TimeInfoPB& reply) {
    presenter().stopWaiting();
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());
    // Only the time id is passed on, so the kind of job has to be searched for.
    removeCancelledJob(reply.timeid());
}

void TimeQueueMgr::removeCancelledJob(int timeID) {
    // A cancelled building or crafting job ends when its owner's data arrives without it.
    using enum QueueType;
    // The search ends at the first kind that lists the id. When none does, as for a building job,
    // nothing is removed here.
    for (const QueueType queueType : {ArmyProQue, TechProQue, TrapProQue, CureProQue})
        if (QueueLogic::GetTimeQueue(queueType, timeID))
            return owners_.at(queueType)->RemoveTimeQueue(timeID);
}

void TimeQueueMgr::AllianceHelpFeedBack(const tutorial::AllianceHelpFeedbackPB& push) {
    // The helper's icon travels in itemID, and no item is involved.
    presenter().setPopInfo(
        {.type = InfoType::AllianceHelpBK, .itemID = push.icon(), .name = push.helpername()});
}

}  // namespace lantern
