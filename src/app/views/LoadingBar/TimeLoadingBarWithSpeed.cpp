#include "app/views/LoadingBar/TimeLoadingBarWithSpeed.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/queue/QueueScreens.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/util/view/input.h"

namespace lantern {

TimeLoadingBarWithSpeed::TimeLoadingBarWithSpeed(std::string_view layoutFile, const Options& options)
    : TimeLoadingBarBase(layoutFile, options) {
    onClick(button("btn_speed_up"), [this] { speedUp(); });
}

void TimeLoadingBarWithSpeed::speedUp() {
    if (!timeInfo()) return;
    if (const ButtonListener listener = speedUpListener_) {
        listener(button("btn_speed_up"), timeInfo());
        return;
    }
    const auto queueType = QueueType(timeInfo()->queuecate());
    openScreen(SpeedUpRoute{.title = QueueLogic::speedTitle(queueType), .timeInfo = timeInfo()});
}

}  // namespace lantern
