/*
 * Mirrors one running job of a queue type into the first row of a list and follows it through
 * queue events. A null row_ means that no job is shown, and timeID_ counts only while row_ is set.
 * An event first updates or removes the shown row; then, if the place is empty, the queue is asked
 * for a job to fill it.
 */
#include "app/views/troop/TroopJobBar.h"

#include "app/logic/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/views/LoadingBar/TimeLBSpeedUpAndCancelView.h"
#include "framework/ui/UIListView.h"

namespace lantern {

TroopJobBar::TroopJobBar(UIListView& list, QueueType queueType, std::optional<std::string> cancelTip)
    : list_(list), queueType_(queueType), cancelTip_(std::move(cancelTip)) {
    listen(sharedMgr<TimeQueueMgr>(), [this](const QueueEvent& event) {
        if (event.queueType == queueType_) onQueueEvent(event);
    });
    showRunningJob();
}

void TroopJobBar::onQueueEvent(const QueueEvent& event) {
    if (row_ && event.timeID == timeID_) {
        if (event.type == OperateType::REMOVE)
            removeJob();
        else
            refreshJob();
    }
    // Also runs right after a removal, so a job still in the queue takes the freed row within the
    // same event.
    if (!row_) showRunningJob();
}

void TroopJobBar::showRunningJob() {
    const std::vector<QueueEntry> jobs = QueueLogic::GetTimeQueue(queueType_);
    if (jobs.empty()) return;

    const TimeLoadingBarBase::Options options{.timeInfo = jobs.front().timeInfo};
    timeID_ = options.timeInfo->timeid();
    row_ = &list_.insertRowView(make<TimeLBSpeedUpAndCancelView>(options), 0);
    bar().setName("job_bar");
    bar().setCancelTip(cancelTip_);
    list_.scrollToItem(*row_);
}

void TroopJobBar::refreshJob() {
    // When the queue no longer finds the job, the bar keeps its last state until the REMOVE event.
    if (const auto job = QueueLogic::GetTimeQueue(queueType_, timeID_)) bar().refreshView(job->timeInfo);
}

void TroopJobBar::removeJob() {
    list_.removeItem(*row_);
    row_ = nullptr;
}

TimeLBSpeedUpAndCancelView& TroopJobBar::bar() const {
    return *row_->getContent<TimeLBSpeedUpAndCancelView>();
}

}  // namespace lantern
