/*
 * Runs the client and a sandbox server in one process and moves both along in turns. enterGame
 * builds the server first, because the client needs its ports, and then logs in. Afterwards settle
 * carries messages without moving the clock, and pass alternates steps of time with settle.
 */
#include "tests/support/SandboxTest.h"

#include <algorithm>
#include <cmath>

#include "app/models/general/GameTop.h"
#include "platform/Device.h"
#include "sandbox/item/Goods.h"

namespace lantern {

// The client must end here, while net and server still exist, because both are destroyed before
// the GameTest base.
SandboxTest::~SandboxTest() {
    endGame();
}

void SandboxTest::enterGame(sandbox::Start start, DevicePlatform platform, Language language) {
    endGame();
    // Without this the assignment below would build the new sandbox before destroying the old one,
    // and two would share the same home.
    server.reset();
    server = std::make_unique<sandbox::Sandbox>(clock, sandbox::Options{.home = home.path(),
                                                                        .start = start,
                                                                        .leads = leads,
                                                                        .tutorial = tutorial,
                                                                        .seed = seed,
                                                                        .lords = lords,
                                                                        .language = language});
    webHost = fmt::format("127.0.0.1:{}", server->webPort());
    startGame(net, language, platform);
    logIn();
    global().gameStatus = gameStatusEnum::Home;
}

void SandboxTest::logIn(const std::string& account) {
    GameTop& gametop = gModuleMgr().gametop();
    gametop.SetServerPort("127.0.0.1", server->gamePort());
    gametop.SetUserAccount(account, "");
    gametop.StartGame();
    settle();
}

void SandboxTest::settle() {
    // Reconnecting takes a few rounds in which the sandbox sees nothing.
    constexpr int QuietRounds = 4;
    for (int quiet = 0; quiet < QuietRounds;) {
        // Any work on either side starts the count again, so the loop ends only after four idle
        // rounds in a row.
        quiet = server->poll() || device().http.busy() ? 0 : quiet + 1;
        runtime().timers.advance(0);
    }
}

void SandboxTest::pass(double seconds, double mostSteps) {
    // Rounded up to whole seconds: 90 seconds go in strides of 1, 3600 in strides of 30, and 500
    // in 100 strides of 5. The last step may be shorter.
    const double stride = std::ceil(seconds / mostSteps);
    settle();
    for (double left = seconds; left > 0; left -= stride) {
        const double step = std::min(left, stride);
        clock.advance(step);
        runtime().timers.advance(step);
        settle();
    }
}

void SandboxTest::setOwned(int objectID, Amount amount) {
    server->withPlayers([=](sandbox::Player& owner) { sandbox::goods::set(owner, objectID, amount); });
    settle();
}

sandbox::Player SandboxTest::player() {
    return {server->world(), global().playerid};
}

}  // namespace lantern
