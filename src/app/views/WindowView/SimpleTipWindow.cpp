/*
 * Shows a tip over one button, runs its callback on confirming and then removes the window. The
 * button confirms directly, while the cross, a tap outside and the back key go through
 * closeWindow, which confirms only when the cross is hidden.
 */
#include "app/views/WindowView/SimpleTipWindow.h"

#include <utility>

#include "app/constant/ErrDefine.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/WindowView/WindowEvents.h"

namespace lantern {

SimpleTipWindow::SimpleTipWindow(const Options& options)
    : WindowWithALabel(options.title, options.content, options.wType),
      callback_(options.callback),
      mark_(options.mark) {
    addButtonRow(make<LayoutView>("window_one_button.json"));
    if (options.btnTitle) button("btn_sure").setButtonLabelString(*options.btnTitle);
    onClick(button("btn_sure"), [this] { confirm(); });
    // `time_` is still 0 here, so Settime has to come before the first tick, which would otherwise
    // cancel the countdown.
    if (options.errcode == Err_Buff_Use) Opentime();
}

void SimpleTipWindow::Opentime() {
    if (!countdown_.active()) countdown_ = every(1, [this] { countDown(); });
}

void SimpleTipWindow::countDown() {
    // After Settime(2) the ticks show 1 and 0, and the third one cancels.
    if (time_ <= 0) return countdown_.cancel();
    --time_;
    setLabelText(i18n("tip_errdefine_150", {{"time", getTimeStringBySeconds(static_cast<double>(time_))}}));
}

void SimpleTipWindow::confirm() {
    // Taken out before it runs, so a callback that closes the window cannot set itself off a
    // second time.
    if (const auto callback = std::exchange(callback_, nullptr)) callback();
    removeSelf();
}

void SimpleTipWindow::closeWindow() {
    // A tip without its cross offers the only way on, so dismissing it takes that way too.
    if (!widget("btn_top_close").isVisible()) return confirm();
    if (mark_ == Mark::limittask) {
        gViewEvent().dispatch(
            ViewEventEnum::event_limit_challenge_stop_chat{.state = true, .mark = "guideover"});
        gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_close_button{.state = true});
    }
    WindowBase::closeWindow();
}

}  // namespace lantern
