#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "launcher/AppStage.h"
#include "shell/Flags.h"

namespace lantern {

class Clock;
class Display;
class Engine;

namespace sandbox {
class Sandbox;
}

using StageMaker = std::function<std::unique_ptr<AppStage>(const AppContext&)>;

/// The two stages of the app, in the order they run.
struct Stages {
    StageMaker launcher;
    StageMaker game;
};

/// The whole app short of its frame loop, which the game runs on real time and the driver on virtual time.
/// It owns the embedded sandbox and one run of the client: runtime, device, socket, engine and stage.
class Shell {
public:
    struct Setup {
        Flags flags;  ///< With the home named.
        Stages stages;
        std::uint64_t seed = 1;
        std::function<void(const std::string& url)> browser;
        /// The game serves the embedded sandbox's timeline a slice a frame, so that a burst of events does
        /// not cost a frame; the driver serves it whole, so that a run repeats exactly.
        bool slicedTimeline = false;
    };

    /// Starts the launcher. Throws if the home cannot be written, or the sandbox or the stage cannot start.
    Shell(const Clock& clock, Display& display, Setup setup);
    ~Shell();

    /// Plays one frame without drawing it, then changes stage or restarts if that was asked for.
    void advance(double dt);
    /// Draws nothing while the app is in the background.
    void draw();
    /// Waits until the web has answered and the sandbox is quiet, so that no answer's frame depends on
    /// chance.
    void settle();

    /// Has the native layer announce it. On a desktop the frames go on, undrawn; a phone suspends them.
    void setInBackground(bool inBackground);
    /// Ends the present stage and starts another, at once. Not to be called from inside a frame.
    void enterStage(const StageMaker& makeStage);

    /// A restart makes a new one.
    Engine& engine() const;
    /// Null when the server is elsewhere.
    sandbox::Sandbox* sandbox() const { return sandbox_.get(); }
    /// The processor time that the embedded sandbox has taken so far, in milliseconds: the server's work,
    /// which a game whose server is elsewhere does not do.
    double servingMilliseconds() const { return servingMilliseconds_; }

private:
    struct Run;
    enum class Change { None, EnterGame, Restart };

    void startRun();
    void serve();

    const Clock& clock_;
    Display& display_;
    Setup setup_;
    std::unique_ptr<sandbox::Sandbox> sandbox_;
    std::unique_ptr<Run> run_;
    Change change_ = Change::None;
    bool inBackground_ = false;
    bool toldSilent_ = false;
    double servingMilliseconds_ = 0;
};

}  // namespace lantern
