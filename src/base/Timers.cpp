/*
 * Keeps timers in a map ordered by due time; each advance runs the per-frame listeners and then
 * the timers that have come due. While a timer runs, now_ is its due time and not the frame's end,
 * so what its callback starts is measured from there. A cancelled timer stays in the map,
 * uncounted, until its time comes.
 */
#include "base/Timers.h"

#include <algorithm>

namespace lantern {
namespace {

/// Fifteen frames of 1/15 s do not add up to exactly one second.
constexpr double RoundingSlack = 1e-6;

}  // namespace

struct Timers::Timer : Registration {
    double interval = 0;
    bool repeats = false;
    std::function<void()> callback;
};

Timers::Timers(Guard guard) : guard_(std::move(guard)) {}

Subscription Timers::after(double seconds, std::function<void()> callback) {
    return start(seconds, false, std::move(callback));
}

Subscription Timers::every(double seconds, std::function<void()> callback) {
    if (seconds > RoundingSlack) return start(seconds, true, std::move(callback));
    return everyFrame([callback = std::move(callback)](double) { callback(); });
}

Subscription Timers::everyFrame(std::function<void(double)> callback) {
    return frame_.connect(
        [this, callback = std::move(callback)](double elapsed) { guard_([&] { callback(elapsed); }); });
}

Subscription Timers::start(double seconds, bool repeats, std::function<void()> callback) {
    auto timer = std::make_shared<Timer>();
    timer->interval = seconds;
    timer->repeats = repeats;
    timer->callback = std::move(callback);

    // Twice the slack lies beyond the limit that advance compares with, so a callback that starts
    // itself again without delay waits for the next frame and cannot keep this one looping.
    const double nextFrame = frameEnd_ + 2 * RoundingSlack;
    due_.emplace(seconds > RoundingSlack ? now_ + seconds : nextFrame, timer);
    return Subscription(std::move(timer));
}

void Timers::advance(double elapsed) {
    frameEnd_ += elapsed;
    // What a per-frame callback starts, it starts at the frame's end and not at the end of the last one.
    now_ = frameEnd_;
    frame_.emit(elapsed);

    while (!due_.empty() && due_.begin()->first <= frameEnd_ + RoundingSlack)
        runFirst();
    now_ = frameEnd_;
}

void Timers::runFirst() {
    const auto first = due_.extract(due_.begin());
    const auto timer = first.mapped().lock();
    if (!timer || !timer->active) return;

    now_ = first.key();
    // The next run counts from the due time: an interval of 0.1 s in a first frame of 0.35 s runs
    // at 0.1, 0.2 and 0.3.
    if (timer->repeats)
        due_.emplace(now_ + timer->interval, timer);
    else
        timer->active = false;
    guard_(timer->callback);
}

std::size_t Timers::count() const {
    return frame_.listenerCount() + std::ranges::count_if(due_, [](const auto& entry) {
               const auto timer = entry.second.lock();
               return timer && timer->active;
           });
}

}  // namespace lantern
