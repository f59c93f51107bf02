#pragma once

#include "base/Numbers.h"

namespace lantern {

/// How long a job of `seconds` takes with a speed addition, 0.25 meaning 25% faster.
inline Amount hastenedTime(Amount seconds, double addition) {
    return ceilToAmount(static_cast<double>(seconds) / (1 + addition));
}

}  // namespace lantern
