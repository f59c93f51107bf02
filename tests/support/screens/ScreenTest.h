#pragma once

#include "tests/support/SandboxTest.h"
#include "tests/support/ScriptedTest.h"
#include "tests/support/screens/ScreenPlayer.h"

namespace lantern {

/// Gives a fixture of the state the real stage in place of the recording presenter, with an empty scene and a
/// navigation controller on it. A test keeps no node alive beyond its body.
template <class StateTest>
class WithScreens : public StateTest, public ScreenPlayer {
protected:
    ~WithScreens() override { this->endGame(); }

    Presenter& openScreens(Runtime& runtime, Language language) override {
        return openDisplay(runtime, language);
    }
    void gameStarted() override { currentScene().add<UINavigationController>(); }
    void closeScreens() override { closeDisplay(); }
    void beforeFrame(double seconds) override { this->clock.advance(seconds); }
};

/// The test plays the server. `startGame(net, Language::Chinese)` starts again in another language.
class ScreenTest : public WithScreens<ScriptedTest> {
protected:
    ScreenTest() { startGame(net); }
};

/// The screens against the real sandbox. A test begins with `enterGame`.
class SandboxScreenTest : public WithScreens<SandboxTest> {
protected:
    /// Also ends the loading screen of the login, as entering the main scene would.
    void enterGame(sandbox::Start start = sandbox::Start::New,
                   DevicePlatform platform = DevicePlatform::Desktop, Language language = Language::English) {
        SandboxTest::enterGame(start, platform, language);
        presenter().stopLoading();
    }

    void beforeFrame(double seconds) override {
        WithScreens::beforeFrame(seconds);
        settle();
    }
};

}  // namespace lantern
