/*
 * Builds the services of a run and gives the timers `guard` as their way to run callbacks. The
 * order of the members in the class matters: `files` must precede `settings` and `deployment`,
 * which read the member because the parameter has been moved from.
 */
#include "base/Runtime.h"

#include <exception>

#include "base/Log.h"

namespace lantern {

Runtime::Runtime(const Clock& clock, Files files, std::uint64_t seed)
    : clock(clock),
      random(seed),
      timers([this](const std::function<void()>& callback) { guard(callback); }),
      files(std::move(files)),
      settings(this->files.home() / "user.json"),
      deployment(this->files) {}

void Runtime::guard(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        logProblem("script error: {}", error.what());
        onScriptError.emit(error.what());
    }
}

}  // namespace lantern
