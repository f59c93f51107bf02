#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "base/Random.h"
#include "tools/driver/Hand.h"

namespace lantern::driver {

/// Plays at random, mostly on what takes touches. The same seed plays the same way.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : session_(session), hand_(session), random_(seed) {}

    /// Taps this often, and between the taps drags, scrolls, types, goes back and waits.
    void play(std::int64_t taps);
    /// The classes of the scenes, screens and windows that it saw.
    const std::set<std::string>& screensReached() const { return screens_; }

private:
    /// Answers whether it was a tap.
    bool makeMove();
    Vec2 pickPoint(const Survey& survey);
    void typeSomething();
    void noteScreens(const Survey& survey);

    Session& session_;
    Hand hand_;
    Random random_;
    std::set<std::string> screens_;
};

}  // namespace lantern::driver
