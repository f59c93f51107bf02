#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "app/models/ModuleMgr.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "base/Subscriptions.h"
#include "tests/support/RecordingPresenter.h"

namespace lantern {

/// The game's state in English, with no display and a clock that the test moves.
/// A problem in the log fails the test, unless the test takes it from `log`.
class GameTest : public testing::Test, public Subscriptions {
protected:
    GameTest();
    ~GameTest() override;

    /// Makes the game anew on the same home.
    void startGame(LNetCenter& netCenter, Language language = Language::English,
                   DevicePlatform platform = DevicePlatform::Desktop);
    void endGame();

    // For a fixture that draws; see screens/ScreenTest.h.
    virtual Presenter& openScreens(Runtime&, Language) { return screen; }
    virtual void gameStarted() {}
    virtual void closeScreens() {}

    /// Collects every event of one type from now on.
    template <class Event>
    const std::vector<Event>& record(EventSource& source) {
        auto events = std::make_shared<std::vector<Event>>();
        listen(source, [events](const Event& event) { events->push_back(event); });
        return *events;
    }

    LogCapture log;
    ManualClock clock;
    TemporaryFolder home;
    RecordingPresenter screen;
    /// Where the next game sends its web requests. Nothing listens on this port.
    std::string webHost = "127.0.0.1:1";

private:
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<ModuleMgr> modules_;
};

}  // namespace lantern
