/*
 * Starts the game after the launcher: it builds the shared state, subscribes to device events,
 * picks the first login screen and starts the music. Scene names become scene objects in
 * makeScene, while the developer and guest entries have builders of their own. Going to the
 * background pauses the audio, and the news of coming back resumes it.
 */
#include "app/GameApp.h"

#include "app/controllers/general/CloudLayer.h"
#include "app/controllers/login/TotalController.h"
#include "app/models/ViewEvents.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/scenes/EnterForegroundScene.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/MovieScene.h"
#include "app/util/view/sounds.h"
#include "app/views/login/LoginLayer.h"
#include "app/views/login/mainSceneEntry.h"
#include "base/Runtime.h"
#include "engine/Audio.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "launcher/AlertView.h"
#include "launcher/LaunchScreen.h"
#include "platform/Device.h"

namespace lantern {
namespace {

// Fifteen frames a second, or about 0.067 seconds for each.
constexpr double FrameInterval = 1.0 / 15;

Language languageOf(const AppContext& context) {
    // A language code that is not recognised falls back to the default language.
    return languageOfCode(context.language).value_or(defaultLanguage);
}

std::shared_ptr<Scene> makeScene(SceneName name) {
    switch (name) {
        case SceneName::MainScene: return make<MainScene>();
        case SceneName::EnterForegroundScene: return make<EnterForegroundScene>();
        case SceneName::MovieScene: return make<MovieScene>();
        // Any name without a case of its own leads to the login scene.
        default: return make<LoginScene>();
    }
}

std::shared_ptr<Scene> makeDeveloperScene() {
    auto scene = make<Scene>();
    scene->add<TotalController>();
    return scene;
}

/// A guest is asked nothing, so the launcher's picture stays and the login does its work unseen.
std::shared_ptr<Scene> makeGuestScene() {
    auto scene = make<LaunchScreen>();
    scene->addChild(make<LoginLayer>(), 1).setVisible(false);
    return scene;
}

}  // namespace

// The context is kept by reference and must outlive the app. The Stage base is built before the
// modules, which receive it through *this. Listening starts before the login is shown, so an alert
// raised by the login already has a handler.
GameApp::GameApp(const AppContext& context)
    : Stage(languageOf(context)),
      context_(context),
      modules_({context.runtime, context.netCenter, context.device, *this, languageOf(context),
                context.platform}) {
    engine().setFrameInterval(FrameInterval);
    listenToDevice();
    sharedMgr<DataAnalysisMgr>().BeforeLogin();
    enterLogin();
    playBackgroudMusic();
}

GameApp::~GameApp() {
    // Subscriptions end before the members are destroyed, so no handler that holds this can run
    // while the modules are being torn down.
    endSubscriptions();
}

void GameApp::enterScene(SceneName scene) {
    showScene(makeScene(scene));
}

void GameApp::listenToDevice() {
    listen(sharedMgr<sdkmodule>(), [](const sdkmodule::CameBack& news) { onCameBack(news); });
    listen(device().native, [](const native::EnteredBackground&) {
        engine().audio().pause();
        gViewEvent().dispatch(ViewEventEnum::event_enter_background{});
    });
    listen(device().native,
           [this](const DesktopNative::AlertOpened& alert) { frontScene().add<AlertView>(alert); });
}

void GameApp::enterLogin() {
    // The developer setting is tested first and so wins over a guest entry; the ordinary login
    // scene is what remains.
    if (runtime().deployment.get("developer_login") == "on")
        showScene(makeDeveloperScene());
    else if (entersAsGuest())
        showScene(makeGuestScene());
    else
        enterScene(SceneName::LoginScene);
}

void GameApp::onCameBack(const sdkmodule::CameBack& news) {
    engine().audio().resume();
    // Music restarts only if the link is down and nothing is loaded to play; otherwise the resume
    // above is enough.
    if (!news.linkIsUp && engine().audio().music().empty()) playBackgroudMusic();
    if (news.logsInAgain) CloudLayer::show();
}

}  // namespace lantern
