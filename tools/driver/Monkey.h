#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>

#include "base/Random.h"
#include "tools/driver/Hand.h"

namespace lantern::driver {

class Mishaps;

/// Plays at random, and prefers what it has seldom touched. The same seed plays the same way.
///
/// In the game it stops now and then to prove that input is not blocked for good: left in peace, it must find
/// its way to the city and open one screen from the bar and one from the map.
class Monkey {
public:
    /// Without `mishaps` nothing goes wrong around it.
    Monkey(Session& session, std::uint64_t seed, Mishaps* mishaps);

    /// Taps this often, and between the taps drags, scrolls, types, goes back and waits.
    void play(std::int64_t taps);
    /// The classes of the scenes, screens and windows that it saw.
    const std::set<std::string>& screensReached() const { return screens_; }

private:
    struct Aim {
        Vec2 point;
        /// Whether it was touched before, or is no control at all.
        bool touchedBefore;
    };

    /// Answers whether it was a tap.
    bool makeMove();
    void moveOn();
    Vec2 anyOffset();
    Aim pickPoint(const Survey& survey);
    /// Turns the wheel over a list in sight, mostly downwards, for what it keeps out of sight.
    void search(const Survey& survey, Vec2 aimed);
    void typeSomething();
    void noteScreens(const Survey& survey);

    void proveInputIsFree();
    /// What stood in the way, if anything did.
    std::optional<std::string> tryBarAndMap();
    void openAndClose(const Target& door);

    Session& session_;
    Hand hand_;
    Random random_;
    Mishaps* mishaps_;
    std::set<std::string> screens_;
    std::set<std::type_index> typesSeen_;
    /// By a control's name and those of its ancestors.
    std::map<std::size_t, int> timesTouched_;
};

}  // namespace lantern::driver
