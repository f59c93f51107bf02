/*
 * Runs an action and returns copies of the native calls added during it, without the earlier ones.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/models/ModuleMgr.h"
#include "platform/Device.h"

namespace lantern {

/// The native calls that `action` makes.
inline std::vector<std::string> callsOf(const std::function<void()>& action) {
    const auto& calls = device().native.calls();
    // A count, because growth of the list could invalidate an iterator.
    const auto before = std::ssize(calls);
    action();
    return {calls.begin() + before, calls.end()};
}

}  // namespace lantern
