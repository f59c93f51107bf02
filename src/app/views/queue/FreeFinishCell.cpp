/*
 * Keeps a building job's free-finish button in step with its remaining time. The constructor and
 * setTimeInfo both lead to refreshView, which a timer also calls every second.
 */
#include "app/views/queue/FreeFinishCell.h"

#include "app/constant/macros.h"
#include "app/logic/vip/VipLogic.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/LoadingBar/JobAction.h"

namespace lantern {

FreeFinishCell::FreeFinishCell(const QueueJob& job) : building_{job.ObjectID, job.PrivateID} {
    const Amount freeMinutes = VipLogic::GetBuildingSpeedUpTime() / macros::ONE_MINUTE_SEC;
    showTexts({}, i18n("free_speedup_detail", {{"count", freeMinutes}}), "speedup.png", "frame_purple.png");
    setName("row_free");
    // The button must exist before setTimeInfo, because that call refreshes the row and uses the
    // pointer.
    finishButton_ = &offerFree();
    setTimeInfo(job.timeInfo);
    every(1, [this] { refreshView(); });
}

void FreeFinishCell::setTimeInfo(TimeInfo timeInfo) {
    timeInfo_ = std::move(timeInfo);
    refreshView();
}

void FreeFinishCell::refreshView() {
    // With 400 seconds left and 300 of them free, the button stays locked for 100 more; at exactly
    // 300 it opens.
    const auto untilFree = static_cast<double>(timeInfo_->remaining() - VipLogic::GetBuildingSpeedUpTime());
    const bool isLocked = untilFree > 0;
    setHeading(isLocked ? i18n("free_speedup_remaining_tip", {{"time", getTimeStringBySeconds(untilFree)}})
                        : i18n("free_speedup_tip"));
    finishButton_->setButtonEnabled(!isLocked);
    finishButton_->setButtonIcon(isLocked ? "lock_small.png" : "");
    finishButton_->setButtonLabelString(isLocked ? "" : i18n("btn_title_free"));
}

void FreeFinishCell::btnUseCheck() {
    finishForFree(building_, *finishButton_);
}

}  // namespace lantern
