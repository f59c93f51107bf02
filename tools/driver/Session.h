#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Clock.h"
#include "base/Log.h"
#include "framework/Catalogue.h"
#include "shell/Shell.h"
#include "tools/driver/Survey.h"

namespace lantern {
class Window;
}

namespace lantern::driver {

/// The app on virtual time. A problem in the log fails the frame in which it appears.
class Session {
public:
    /// With `inWindow` it shows in a real window, takes that window's input too, and keeps to real time.
    Session(Flags flags, Stages stages, bool inWindow);
    ~Session();

    Shell& shell() { return *shell_; }
    Display& display() { return *display_; }
    Language language() const { return setup_.flags.language; }

    /// Whether each frame lasts its real time, as it does at first in a window. Every frame is drawn, as in a
    /// window, for what a veil covers waits only once it has been drawn; after `setWatched(false)` no frame
    /// is, for measures that draw by themselves.
    void setWatched(bool watched) {
        watched_ = watched;
        drawn_ = watched;
    }

    void playFrame();
    /// Plays as many whole frames as it takes.
    void wait(double seconds);
    /// Plays frames until the condition holds, for `seconds` at most. False if it never did.
    bool waitFor(const std::function<bool()>& condition, double seconds);
    /// Lets time pass in strides of up to a minute, undrawn, so that a virtual day takes moments. The
    /// sandbox drains its timeline in order, so the kingdom ends as it would have frame by frame.
    void skip(double seconds);
    /// Lets time pass without a frame, as on a phone that sleeps.
    void sleep(double seconds) { clock_.advance(seconds); }
    /// Ends the app and its sandbox, and starts both on the same home.
    void restart();
    /// Throws a `LoggedProblem` for the problems logged since the last call.
    void checkLog();

    Survey survey() { return Survey(solids_); }
    std::string translate(std::string_view key);
    /// The name of the player with this id, as the sandbox has it.
    std::string nameOf(int playerID);
    /// The name of the alliance that bears the tag, without it.
    std::string allianceNameOf(const std::string& tag);
    /// The tag of the alliance of the player with this id, in its brackets, as the sandbox has it.
    std::string allianceTagOf(int playerID);
    /// What a `@key`, a `%id`, a `%TAG` or a `%[id]` stands for; a `"text"` is itself, with its figures as
    /// the run's language writes them.
    std::string lookup(std::string_view word);

    /// The mean real time of the frames since the last call, drawing aside.
    double takeFrameMilliseconds();

private:
    /// One frame of `dt` seconds, with the sandbox served before and after.
    void advance(double dt);

    LogCapture log_{LogLevel::Problem};
    TemporaryFolder temporaryHome_;
    ManualClock clock_;
    Shell::Setup setup_;
    std::unique_ptr<Display> display_;
    Window* window_ = nullptr;
    bool watched_ = false;
    bool drawn_ = true;
    Subscription hiding_;
    std::unique_ptr<Shell> shell_;
    SolidPictures solids_;
    std::optional<Catalogue> catalogue_;
    double frameSeconds_ = 0;
    int framesTimed_ = 0;
};

}  // namespace lantern::driver
