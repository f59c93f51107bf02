#pragma once

#include <iosfwd>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/driver/Hand.h"

namespace lantern::driver {

class Session;
struct Screen;

/// Goes round the screen tour and taps every button in sight on each screen, one at a time from a fresh
/// opening, to find the buttons that do nothing a player could notice.
class ButtonSweep {
public:
    ButtonSweep(Session& session, std::ostream& out) : session_(session), hand_(session), out_(out) {}

    /// Only the screens whose tour name holds one of `screenWords`, if any are given, each once; with `deep`,
    /// also the buttons that a tap brings into sight, such as a window's. Prints a line for each button;
    /// throws a `Failure` that lists the enabled buttons found silent that are not meant to be, or the words
    /// that name no screen.
    void sweep(std::span<const std::string> screenWords, bool deep);

private:
    /// The buttons tapped on the way, by their paths; the last is the one to judge.
    using Way = std::vector<std::string>;
    struct Verdict {
        std::string text;  ///< What the tap brought about.
        bool silent = false;
        bool enabled = true;
        bool chosenTab = false;
        std::vector<std::string> revealed;  ///< The buttons that came into sight.
    };

    /// Closes everything and comes back to the city, logging in again if a tap left the game.
    void returnToCity();
    /// Opens the screen afresh and taps the buttons of `leadIn`. False if the screen declines, or one of
    /// them is not there.
    bool reopen(const Screen& screen, std::span<const std::string> leadIn);
    Verdict probe(const Screen& screen, const Way& way);
    /// Prints the button's line, and counts it as a fault if it is silent and not meant to be.
    Verdict judge(const Screen& screen, const Way& way);
    /// Leaves out the city's buttons unless `cityToo`, and all but a few of a list's namesakes.
    std::vector<std::string> chooseButtons(const std::set<std::string>& paths, bool cityToo) const;
    std::vector<std::string> chooseButtons(const std::vector<std::string>& paths, bool cityToo) const;

    Session& session_;
    Hand hand_;
    std::ostream& out_;
    std::set<std::string> ofTheCity_;
    std::vector<std::string> faults_;
};

}  // namespace lantern::driver
