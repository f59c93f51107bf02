#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "app/views/LoadingBar/TimeLoadingBarBase.h"

namespace lantern {

/// A timer bar with a button that opens the speed-up screen for its job; 612 by 64 unless it is given a size.
class TimeLoadingBarWithSpeed : public TimeLoadingBarBase {
public:
    using ButtonListener = std::function<void(UIPushButton& button, const TimeInfo& timeInfo)>;

    TimeLoadingBarWithSpeed() : TimeLoadingBarWithSpeed(Options{}) {}
    explicit TimeLoadingBarWithSpeed(const Options& options)
        : TimeLoadingBarWithSpeed("loadingbar_speed.json", options) {}

    /// Takes the place of opening the screen.
    void addSpeedUpEventListener(ButtonListener listener) { speedUpListener_ = std::move(listener); }

protected:
    TimeLoadingBarWithSpeed(std::string_view layoutFile, const Options& options);

private:
    void speedUp();

    ButtonListener speedUpListener_;
};

}  // namespace lantern
