/*
 * Wires the cancel button of a timer bar: a tap goes to the owner's listener if there is one, and
 * otherwise opens a window whose button sends the cancel request for the job.
 */
#include "app/views/LoadingBar/TimeLBSpeedUpAndCancelView.h"

#include "app/controllers/general/WaitingView.h"
#include "app/models/ModuleMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleWindow.h"

namespace lantern {

namespace {

/// The bar, and with it the button, may have gone while the question was open.
void cancelJob(int timeID, const std::weak_ptr<UIPushButton>& tapped) {
    if (const auto button = tapped.lock())
        WaitingView::startWaiting(*button);
    else
        WaitingView::startWaiting();
    sharedMgr<TimeQueueMgr>().CancelTimeQueue(timeID);
}

}  // namespace

TimeLBSpeedUpAndCancelView::TimeLBSpeedUpAndCancelView(const Options& options)
    : TimeLoadingBarWithSpeed("loadingbar_speedup_cancel.json", options) {
    onClick(button("btn_cancel"), [this] { askToCancel(); });
}

void TimeLBSpeedUpAndCancelView::askToCancel() {
    if (!timeInfo()) return;
    UIPushButton& tapped = button("btn_cancel");
    // A copy is called, so the listener may replace cancelListener_ while it runs.
    if (const ButtonListener listener = cancelListener_) {
        listener(tapped, timeInfo());
        return;
    }
    // The callback holds the job's id and a weak button, not the bar, so it still works once the
    // bar is gone.
    addWidgetToCurWindow(make<SimpleWindow>(SimpleWindow::Options{
        .title = i18n("tip_cancle_title"),
        .content = cancelTip_.value_or(i18n("tip_cancle_content")),
        .lBtnCallback = [timeID = timeInfo()->timeid(), button = weak(tapped)] { cancelJob(timeID, button); },
    }));
}

}  // namespace lantern
