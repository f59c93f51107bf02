/*
 * Runs the app's shell on a clock that moves only when told to, and looks up the words that
 * scripts use. playFrame() is the ordinary step: it advances clock and shell by one frame
 * interval, draws, keeps pace, and throws for what the log has gathered. wait() and waitFor()
 * repeat it, while skip() takes long undrawn strides and ends with one such frame. restart()
 * replaces the shell but keeps clock, display and home, so a reference into the shell does not
 * outlive it.
 */
#include "tools/driver/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <thread>
#include <utility>

#include "app/util/rules/i18n.h"
#include "base/Numbers.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/OffscreenDisplay.h"
#include "engine/Window.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Naming.h"
#include "sandbox/player/Profile.h"
#include "tools/driver/Words.h"

namespace lantern::driver {
namespace {

using Seconds = std::chrono::duration<double>;

/// A server elsewhere lives in real time, and needs a moment of it in each frame.
constexpr Seconds pauseForServer{0.002};
/// The longest frame of a skip. Timers still fire once per interval; the screen hears of the kingdom's
/// events, and a request is answered, within a stride.
constexpr double longestStride = 60;
/// Fifteen frames of 1/15 s do not add up to exactly one second.
constexpr double roundingError = 1e-6;

}  // namespace

Session::Session(Flags flags, Stages stages, bool inWindow) : setup_{std::move(flags), std::move(stages)} {
    // The temporary folder lives as long as the session, so a restart finds the files of the run
    // before.
    if (setup_.flags.home.empty()) setup_.flags.home = temporaryHome_.path();
    if (inWindow) {
        auto window =
            std::make_unique<Window>("Lantern of Moss, driven", setup_.flags.size, setup_.flags.renderer);
        // display_ owns the window; this plain pointer stays for pumpEvents(), which Display is
        // not asked for.
        window_ = window.get();
        watched_ = true;
        // The shell does not exist yet. The lambda looks shell_ up when the window hides or shows,
        // so it also reaches the shell of a later restart.
        hiding_ = window->hiddenChanged.connect([this](bool hidden) { shell_->setInBackground(hidden); });
        display_ = std::move(window);
    } else {
        display_ = std::make_unique<OffscreenDisplay>(setup_.flags.size.value_or(designSize));
    }
    restart();
}

Session::~Session() = default;

void Session::restart() {
    // The old shell must be gone before the new one starts, or two would share the display and the
    // home for a while.
    shell_.reset();
    shell_ = std::make_unique<Shell>(clock_, *display_, setup_);
}

void Session::advance(double dt) {
    clock_.advance(dt);
    shell_->advance(dt);
    shell_->settle();
}

void Session::playFrame() {
    const auto start = std::chrono::steady_clock::now();
    const double dt = shell_->engine().frameInterval();
    if (window_) window_->pumpEvents(shell_->engine());
    advance(dt);
    // The measure ends here, so that drawing and the pauses below do not count in
    // takeFrameMilliseconds().
    frameSeconds_ += Seconds(std::chrono::steady_clock::now() - start).count();
    ++framesTimed_;

    if (drawn_) shell_->draw();
    // Counted from the start of the frame: one that took longer than its interval does not wait at
    // all.
    if (watched_) std::this_thread::sleep_until(start + Seconds(dt));
    if (!shell_->sandbox()) std::this_thread::sleep_for(pauseForServer);
    // Comes last, so that a problem logged while drawing fails this same frame.
    checkLog();
}

void Session::wait(double seconds) {
    waitFor([] { return false; }, seconds);
}

void Session::skip(double seconds) {
    // A skip of 150 s takes strides of 60, 60 and 30 s; the closing frame comes on top.
    for (double left = seconds; left > roundingError; left -= longestStride) {
        advance(std::min(left, longestStride));
        checkLog();
    }
    // The screen then catches up in one ordinary frame, as after any other.
    playFrame();
}

bool Session::waitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last one. At 15 frames a
    // second, 0.1 s allows two frames, as the time left goes from 0.1 to 0.033 to below zero.
    for (double left = seconds; !condition(); playFrame()) {
        if (left < roundingError) return false;
        left -= shell_->engine().frameInterval();
    }
    return true;
}

void Session::checkLog() {
    const std::vector<std::string> problems = log_.takeProblems();
    if (!problems.empty()) throw LoggedProblem(fmt::format("{}", fmt::join(problems, "\n")));
}

namespace {

/// "48,800" and "1.5", as a script writes them, become "48.800" and "1,5" in German.
std::string inFiguresOf(const LanguageInfo& info, const std::string& text) {
    // A comma belongs to a number only before three digits, and a point only before a digit. So
    // "1,234.5" is one number, while "1,5" is two with the comma left as it is, and the full stop
    // after "7." stays too.
    static const std::regex number(R"(\d+(?:,\d{3})*(?:\.\d+)?)");
    std::string written;
    std::size_t copied = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
         ++match) {
        written += text.substr(copied, match->position() - copied);
        for (const char letter : match->str()) {
            if (letter == ',')
                written += info.groupMark;
            else
                written += letter == '.' ? info.decimalMark : letter;
        }
        copied = match->position() + match->length();
    }
    return written + text.substr(copied);
}

}  // namespace

std::string Session::translate(std::string_view key) {
    if (!catalogue_) catalogue_ = localize(shell_->engine().runtime().files, language());
    const auto text = catalogue_->translate(key);
    if (!text) throw Failure(fmt::format("there is no text {}", key));
    return *text;
}

std::string Session::nameOf(int playerID) {
    sandbox::Sandbox* server = shell_->sandbox();
    if (!server) throw Failure("with --server there is no embedded sandbox");
    std::string name;
    server->run([&] {
        sandbox::Player player(server->world(), playerID);
        name = sandbox::profile::name(player);
    });
    // An empty name is how a missing player shows. The exception is thrown out here, after run()
    // has returned.
    if (name.empty()) throw Failure(fmt::format("there is no player {}", playerID));
    return name;
}

std::string Session::allianceNameOf(const std::string& tag) {
    sandbox::Sandbox* server = shell_->sandbox();
    if (!server) throw Failure("with --server there is no embedded sandbox");
    std::optional<std::string> name;
    server->run([&] {
        if (const auto found = sandbox::alliance::tagged(server->world(), tag)) name = found->record.name();
    });
    if (!name) throw Failure(fmt::format("there is no alliance {}", tag));
    return *name;
}

std::string Session::allianceTagOf(int playerID) {
    sandbox::Sandbox* server = shell_->sandbox();
    if (!server) throw Failure("with --server there is no embedded sandbox");
    std::optional<std::string> tag;
    server->run([&] {
        const auto member = sandbox::alliance::membershipOf(server->world(), playerID);
        // No membership and an alliance that is not found both leave the tag unset, and fail alike
        // below.
        if (!member) return;
        if (const auto found = sandbox::alliance::find(server->world(), member->aid))
            tag = found->record.sign();
    });
    if (!tag) throw Failure(fmt::format("player {} is in no alliance", playerID));
    return fmt::format("[{}]", *tag);
}

std::string Session::lookup(std::string_view word) {
    if (word.starts_with('"')) return inFiguresOf(languageInfo(language()), unquoted(word));
    if (word.starts_with('@')) return translate(word.substr(1));
    if (!word.starts_with('%')) throw Failure(fmt::format("{} is neither a @key nor a %id", word));
    const std::string_view rest = word.substr(1);
    // The order decides: "%17" is the name of player 17 and "%[17]" the tag of that player's
    // alliance, so a tag of digits alone is read as a player's id. Brackets without a number
    // inside fall through to the test for a tag.
    if (const auto id = parseInteger(rest)) return nameOf(static_cast<int>(*id));
    if (rest.starts_with('[') && rest.ends_with(']')) {
        if (const auto id = parseInteger(rest.substr(1, rest.size() - 2)))
            return allianceTagOf(static_cast<int>(*id));
    }
    if (rest.size() == sandbox::alliance::TagLength) return allianceNameOf(std::string(rest));
    throw Failure(fmt::format("{} is neither a %id, a %TAG nor a %[id]", word));
}

double Session::takeFrameMilliseconds() {
    // Both sums start again from zero. With no frame timed, the divisor of 1 makes the answer 0.
    const int frames = std::max(1, std::exchange(framesTimed_, 0));
    return 1000 * std::exchange(frameSeconds_, 0) / frames;
}

}  // namespace lantern::driver
