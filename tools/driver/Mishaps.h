#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Random.h"
#include "sandbox/Sandbox.h"

namespace lantern::driver {

class Session;

/// What may befall a player between two taps: a lost link, a refused or unanswered request, a phone that
/// sleeps, an app that is closed. Windfalls too, so that there is always something to spend.
class Mishaps {
public:
    /// Throws a `Failure` without an embedded sandbox.
    Mishaps(Session& session, std::uint64_t seed);
    ~Mishaps() { relent(); }

    /// Mostly does nothing at once; but from now on any request may fail. True if something befell the
    /// player at once.
    bool threaten();
    /// The server is back and serves every request, until the next threat.
    void relent();

    /// How often each kind has happened.
    const std::map<std::string, int>& tally() const { return tally_; }

private:
    sandbox::Sandbox& server();
    /// Counts it if it happens.
    bool happens(const char* mishap, int onceIn);
    std::optional<sandbox::Fault> faultOf(std::string_view request);
    void giveSomething();
    void sleep();

    Session& session_;
    Random random_;
    std::map<std::string, int> tally_;
    int befallen_ = 0;
};

}  // namespace lantern::driver
