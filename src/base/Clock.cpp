/*
 * Reads the system's clocks and cuts fractional time down to whole seconds.
 */
#include "base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace lantern {

std::int64_t Clock::seconds() const {
    // The floor matters before 1970: -0.5 gives -1, where the cast alone would give 0.
    return static_cast<std::int64_t>(std::floor(now()));
}

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

}  // namespace lantern
