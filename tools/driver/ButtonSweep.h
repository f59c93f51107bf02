#pragma once

#include <iosfwd>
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

    /// Only the screens whose tour name holds `screenWord`, if one is given. Prints a line for each button;
    /// throws a `Failure` that lists the enabled buttons found silent that are not meant to be.
    void sweep(std::string_view screenWord);

private:
    /// Closes everything and comes back to the city, logging in again if a tap left the game.
    void returnToCity();
    /// False if the screen declines.
    bool reopen(const Screen& screen);
    struct Verdict {
        std::string text;  ///< What the tap brought about.
        bool silent = false;
        bool enabled = true;
        bool chosenTab = false;
    };

    Verdict probe(const Screen& screen, const std::string& button);
    /// Prints the button's line, and adds it to `faults` if it is silent and not meant to be.
    void judge(const Screen& screen, const std::string& button, std::vector<std::string>& faults);

    Session& session_;
    Hand hand_;
    std::ostream& out_;
};

}  // namespace lantern::driver
