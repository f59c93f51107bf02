/*
 * Counts seconds down against the clock. Starting fixes the stop time; each tick works out from it
 * what is left, passes that and the further fields to their writers, and the tick that reaches it
 * ends the countdown and calls the callback.
 */
#include "app/models/queue/TimerItem.h"

#include <algorithm>

#include "app/models/ModuleMgr.h"
#include "base/Runtime.h"

namespace lantern {

void TimerItem::start(TimeInfo timeInfo, std::vector<Field> fields) {
    const auto writeRemaining = [timeInfo](Amount remaining) { timeInfo->set_remaining(remaining); };
    start(timeInfo->remaining(), writeRemaining, std::move(fields));
}

void TimerItem::start(Amount remaining, std::function<void(Amount)> writeRemaining,
                      std::vector<Field> fields) {
    // Any further off, and the stop time could overflow.
    constexpr Amount Longest = Amount{1} << 48;
    writeRemaining_ = std::move(writeRemaining);
    fields_ = std::move(fields);
    starttime_ = runtime().clock.seconds();
    stoptime_ = starttime_ + std::clamp<Amount>(remaining, 0, Longest);
    handle_ = runtime().timers.every(1, [this] { onInterval(); });
}

void TimerItem::stop() {
    removeTime();
    // A copy, since the callback may destroy this object.
    if (const auto callback = callback_) callback();
}

void TimerItem::onInterval() {
    // Capped at the stop time, so a late tick writes 0 and never less: with a stop at 100, a tick
    // at 103 counts as 100.
    const Amount now = std::min(runtime().clock.seconds(), stoptime_);
    writeRemaining_(stoptime_ - now);
    for (const Field& field : fields_)
        field.write(field.value + static_cast<double>(now - starttime_) * field.ratePerSecond);
    // Has to stay last, as this object may be gone once the callback returns.
    if (now == stoptime_) stop();
}

}  // namespace lantern
