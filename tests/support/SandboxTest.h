#pragma once

#include "platform/SocketNetCenter.h"
#include "sandbox/Sandbox.h"
#include "tests/support/GameTest.h"

namespace lantern {

/// The client's state against the real sandbox, over a real socket, on one virtual clock.
class SandboxTest : public GameTest {
protected:
    ~SandboxTest() override;

    /// Starts sandbox and client, logs in and lets the first replies arrive. Calling it again is a restart of
    /// both on the same home; move `clock` in between for time spent away.
    void enterGame(sandbox::Start start = sandbox::Start::New,
                   DevicePlatform platform = DevicePlatform::Desktop, Language language = Language::English);
    void logIn(const std::string& account = "tester");
    /// Exchanges messages until both sides are quiet. No time passes.
    void settle();
    /// Lets time pass, a second at a time for short spans and in longer strides for long ones, in no more
    /// than `mostSteps` strides. The kingdom's events and the client's timers fall due at their own moments
    /// however long the stride; fewer strides only spare the rounds of catching up between them.
    void pass(double seconds, double mostSteps = 120);

    /// Sets on the server how much of something the player has, and lets the news arrive.
    void setOwned(int objectID, Amount amount);

    /// The sandbox's view of the player who is logged in. Change it only inside `server->withPlayers`.
    sandbox::Player player();

    SocketNetCenter net;
    std::unique_ptr<sandbox::Sandbox> server;
    /// A new kingdom's; none, so that a family's tests see one player.
    int lords = 0;
    /// Whether a new account has the tutorial before it.
    bool tutorial = false;
    /// Whether an established account is handed the lead of the alliance it joins.
    bool leads = false;
    /// The kingdom's, for a test that needs a kingdom of some shape.
    std::uint64_t seed = 1;
};

}  // namespace lantern
