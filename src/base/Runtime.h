#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Clock.h"
#include "base/Deployment.h"
#include "base/Files.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "base/Signal.h"
#include "base/Timers.h"

namespace lantern {

/// What one run of the game stands on, drawn or not: time, chance, files and settings.
/// The engine and the module manager share it; the frame loop advances its timers.
class Runtime {
public:
    Runtime(const Clock& clock, Files files, std::uint64_t seed = 1);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs a callback. An exception that escapes it is a script error: logged, announced, and survived.
    void guard(const std::function<void()>& callback);

    const Clock& clock;
    Random random;
    Timers timers;
    Files files;
    Settings settings;
    Deployment deployment;
    Signal<const std::string&> onScriptError;
};

}  // namespace lantern
