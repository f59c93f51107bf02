#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Numbers.h"
#include "base/Subscription.h"
#include "protocol/proto/TimeInfoPB.pb.h"

namespace lantern {

/// A live time record: its owner, its countdown and every bar that shows it hold the same one.
using TimeInfo = std::shared_ptr<tutorial::TimeInfoPB>;

inline TimeInfo makeTimeInfo(const tutorial::TimeInfoPB& received) {
    return std::make_shared<tutorial::TimeInfoPB>(received);
}

/// Rewrites a record's remaining seconds once a second, from the clock, so a late tick never makes it drift.
/// It ends with this object, which may be destroyed or restarted inside its own stop callback.
class TimerItem {
public:
    /// A further number that moves with the countdown, such as the load of a gathering march.
    struct Field {
        double value = 0;
        double ratePerSecond = 0;
        std::function<void(double)> write;
    };

    TimerItem() = default;
    TimerItem(const TimerItem&) = delete;
    TimerItem& operator=(const TimerItem&) = delete;

    /// Begins afresh. Nothing is written before the first tick, a second from now.
    void start(TimeInfo timeInfo, std::vector<Field> fields = {});
    /// The same for a record of any other type.
    void start(Amount remaining, std::function<void(Amount)> writeRemaining, std::vector<Field> fields = {});
    /// Ends the countdown and calls the stop callback, whether or not it was running.
    void stop();
    /// Ends the countdown in silence.
    void removeTime() { handle_.cancel(); }
    bool isRunning() const { return handle_.active(); }

    /// There is one callback; it outlasts a restart.
    void addStopEventListener(std::function<void()> callback) { callback_ = std::move(callback); }
    void removeStopEventListener() { callback_ = nullptr; }

private:
    void onInterval();

    std::function<void(Amount)> writeRemaining_;
    std::vector<Field> fields_;
    Amount starttime_ = 0;
    Amount stoptime_ = 0;
    std::function<void()> callback_;
    Subscription handle_;
};

}  // namespace lantern
