#pragma once

#include <functional>
#include <map>
#include <memory>

#include "base/Signal.h"

namespace lantern {

/// Delayed, repeated and per-frame callbacks, on a time of their own that the frame loop advances.
/// After a long frame they catch up in order, so a countdown never falls behind.
class Timers {
public:
    /// Runs one callback and keeps what it throws from the others.
    using Guard = std::function<void(const std::function<void()>&)>;

    explicit Timers(Guard guard);

    /// With no delay, the callback runs in the next frame.
    Subscription after(double seconds, std::function<void()> callback);
    /// With no interval, the callback runs once in every frame.
    Subscription every(double seconds, std::function<void()> callback);
    Subscription everyFrame(std::function<void(double elapsed)> callback);

    /// One frame: the per-frame callbacks, then every timer that has come due.
    void advance(double elapsed);
    std::size_t count() const;

private:
    struct Timer;

    Subscription start(double seconds, bool repeats, std::function<void()> callback);
    void runFirst();

    Guard guard_;
    Signal<double> frame_;
    std::multimap<double, std::weak_ptr<Timer>> due_;
    double now_ = 0;
    double frameEnd_ = 0;
};

}  // namespace lantern
