/*
 * Moves the login along by events rather than by waiting. startLogin either shows the panel or
 * asks the device to log in; a server list brings the panel, and a failed list offers another
 * login. Once the game's data is ready, loginCallBack loads the textures, and their end enters the
 * main scene.
 */
#include "app/views/login/LoginLayer.h"

#include "app/GameApp.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/RequestMainSceneData.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/DataLoadMgr.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/slides.h"
#include "app/views/login/EnterGameView.h"
#include "app/views/login/LoginAnimation.h"
#include "app/views/login/mainSceneEntry.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "platform/Device.h"

namespace lantern {
namespace {

void storeUserName() {
    Settings& settings = runtime().settings;
    // Written only while empty, so the seconds of the first start remain the name on later ones.
    if (settings.getString("username").empty())
        settings.setString("username", std::to_string(runtime().clock.seconds()));
}

void logAccountIn() {
    if (entersAsGuest())
        device().native.GuestLogin();
    else
        device().native.Login();
}

void offerToAskAgain() {
    // The button repeats the whole login, not just the request for the list. With the close button
    // hidden, the player is led to that retry.
    ErrHandle::PopupTip({.content = i18n("tip_server_list_fail"),
                         .callback = logAccountIn,
                         .btnTitle = i18n("update_err_OK"),
                         .hideCloseBtn = true});
}

}  // namespace

void LoginLayer::setUp() {
    addChild(make<LoginAnimation>(), -1);
    label("lab_version").setText(fmt::format("Ver. {}", GameApp::GAME_VERSION));
    storeUserName();

    // The listeners are in place before startLogin is scheduled, so no answer to it can be missed.
    listen(sharedMgr<DataLoadMgr>(), [this](const DataLoadMgr::GAMEDATAREADY&) { loginCallBack(); });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_request_serverlist_success&) { showEnterGameView(); });
    listen(sharedMgr<ServerMgr>(), [](const ServerMgr::ListFailed&) { offerToAskAgain(); });
    // The panel's slide blocks input on the running scene, so it waits until this one is.
    performWithDelay(0, [this] { startLogin(); });
}

void LoginLayer::startLogin() {
    const gameStatusEnum status = global().gameStatus;
    // After a lost connection the panel comes at once, without a new device login, and works with
    // the servers that the manager already holds.
    if (status == gameStatusEnum::Reconnect || status == gameStatusEnum::Disconnect)
        showEnterGameView();
    else
        logAccountIn();
}

void LoginLayer::showEnterGameView() {
    label("lab_connecting").setVisible(false);
    // A later server list finds the panel already there and reuses it; the panel refreshes its
    // server through its own listener.
    if (!panel_) panel_ = &add<EnterGameView>();

    // Its bottom edge starts on the top edge of the screen, so it is just out of sight before it
    // slides down.
    panel_->align(anchor::bottom, {screenSize().width / 2, screenSize().height});
    runSlideDownActionLoginView(*panel_, {.backdrop = false, .sound = false});
}

void LoginLayer::loginCallBack() {
    // Rounding down shows 100% only when every texture is loaded. The scene's data is requested
    // meanwhile, without waiting for them.
    keep(loadMainTextures(Rounding::Down, enterMainScene));
    RequestMainSceneData();
    sharedMgr<DataAnalysisMgr>().NextDayLogin();
}

void LoginLayer::enterMainScene() {
    logInfo("LoginLayer:enterMainScene at {}", runtime().clock.seconds());
    presenter().enterScene(SceneName::MainScene);
}

}  // namespace lantern
