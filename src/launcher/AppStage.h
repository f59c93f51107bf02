#pragma once

#include <functional>
#include <string>

#include "platform/DevicePlatform.h"

namespace lantern {

class Device;
class LNetCenter;
class Runtime;

/// What a stage stands on. It outlives the stage, and so does the current `engine()`.
struct AppContext {
    Runtime& runtime;
    Device& device;
    LNetCenter& netCenter;
    DevicePlatform platform;
    /// As on the command line: "zh", "en", ...
    std::string language;

    /// These two take effect when the frame has ended. The first ends the launcher and starts the game.
    std::function<void()> enterGame;
    /// Destroys everything, engine and runtime too, and starts the launcher anew.
    std::function<void()> restart;
};

/// What the app is running: first the launcher, then the game.
///
/// A stage starts in its constructor, by giving the engine a scene. Its last scene is closed before it is
/// destroyed, so nodes may use it to their end.
class AppStage {
public:
    virtual ~AppStage() = default;
};

}  // namespace lantern
