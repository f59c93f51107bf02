#include "base/Clock.h"

#include <chrono>
#include <cmath>

namespace lantern {

std::int64_t Clock::seconds() const {
    return static_cast<std::int64_t>(std::floor(now()));
}

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace lantern
