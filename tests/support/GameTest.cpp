/*
 * Builds a game in the order its parts depend on each other, runtime, device, presenter and then
 * modules, and takes it down in reverse.
 */
#include "tests/support/GameTest.h"

#include "platform/Device.h"

namespace lantern {

GameTest::GameTest() = default;

// Runs after the destructors of derived fixtures, so problems logged while they end the game count
// too.
GameTest::~GameTest() {
    EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
}

void GameTest::startGame(LNetCenter& netCenter, Language language, DevicePlatform platform) {
    endGame();
    runtime_ = std::make_unique<Runtime>(clock, Files(home.path()));
    useOneWebHost(runtime_->deployment, webHost);
    device_ = std::make_unique<Device>(*runtime_,
                                       DesktopNative::Options{.platform = platform, .account = "tester"});
    Presenter& shown = openScreens(*runtime_, language);
    modules_ =
        std::make_unique<ModuleMgr>(Services{*runtime_, netCenter, *device_, shown, language, platform});
    gameStarted();
}

// Does nothing harmful without a game, so startGame and destructors may call it freely.
void GameTest::endGame() {
    closeScreens();
    modules_.reset();
    device_.reset();
    runtime_.reset();
}

}  // namespace lantern
