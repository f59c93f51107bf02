#include "tests/support/GameTest.h"

namespace lantern {

GameTest::GameTest() = default;

GameTest::~GameTest() {
    EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
}

void GameTest::startGame(LNetCenter& netCenter, Language language, DevicePlatform platform) {
    endGame();
    runtime_ = std::make_unique<Runtime>(clock, Files(home.path()));
    modules_ = std::make_unique<ModuleMgr>(Services{*runtime_, netCenter, screen, language, platform});
}

void GameTest::endGame() {
    modules_.reset();
    runtime_.reset();
}

}  // namespace lantern
