/*
 * Sends a tap on the speed-up button to the owner's listener, or to openSpeedUp if there is none;
 * without a time record the tap does nothing.
 */
#include "app/views/LoadingBar/TimeLoadingBarWithSpeed.h"

#include "app/util/view/input.h"
#include "app/views/LoadingBar/JobAction.h"

namespace lantern {

TimeLoadingBarWithSpeed::TimeLoadingBarWithSpeed(std::string_view layoutFile, const Options& options)
    : TimeLoadingBarBase(layoutFile, options) {
    onClick(button("btn_speed_up"), [this] { speedUp(); });
}

void TimeLoadingBarWithSpeed::speedUp() {
    if (!timeInfo()) return;
    // A copy, so that the listener can be replaced during its own call.
    if (const ButtonListener listener = speedUpListener_) {
        listener(button("btn_speed_up"), timeInfo());
        return;
    }
    openSpeedUp(timeInfo());
}

}  // namespace lantern
