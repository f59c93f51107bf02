/*
 * Holds the server and account for the next login and hands them to GameLoginCntr when StartGame
 * is called. The events that come back move a machine of three states, and global().gameStatus
 * decides what the player sees when the link is lost. Entering the game sends GAMESTART, on which
 * ModuleCntr resets the managers and asks for the first data. Server and account must therefore be
 * set before StartGame.
 */
#include "app/models/general/GameTop.h"

#include "app/command/CmdPB.h"
#include "app/logic/ErrHandle.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/GameLoginCntr.h"
#include "app/models/general/Svrconn.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/util/rules/i18n.h"

namespace lantern {
namespace {

constexpr double KickOffTipDelay = 1;

}  // namespace

GameTop::GameTop()
    : machine_("GameTop", State::idle,
               {
                   {Event::idready, {State::idle}, State::gamelogin},
                   {Event::entergame, {State::gamelogin, State::gaming}, State::gaming},
                   {Event::rejected, {State::gamelogin, State::gaming}, State::idle},
                   {Event::disconnected, {State::gamelogin, State::gaming}, State::idle},
                   {Event::kickedoff, {State::gaming}, State::idle},
               }),
      loginCntr_(std::make_unique<GameLoginCntr>()) {
    machine_.onEnter(State::gamelogin, [this] { startLogin(); });
    machine_.onEnter(State::gaming, [this] { announceStart(); });
    // Three events lead to idle, each with its own tip and status, so the follow-up hangs on the
    // event and not on entering the state. A refusal is handled in onRejected, which needs the
    // reason as well.
    machine_.onAfter(Event::disconnected, [this] { onDisconnected(); });
    machine_.onAfter(Event::kickedoff, [this] { onKickedOff(); });

    listen(*loginCntr_,
           [this](const GameLoginCntr::GAME_REJECTED& event) { onRejected(event.serverIsFull); });
    listen(*loginCntr_, [this](const GameLoginCntr::GAME_ENTERED& event) {
        // Set before the machine moves, because announceStart reads it.
        playerid_ = event.playerid;
        // A link that was lost before the game's data had arrived took the first requests with it.
        if (machine_.is(State::gaming) && global().gameStatus == gameStatusEnum::Connecting) announceStart();
        // In gaming this changes no state, so a silent re-login does not announce a start by way
        // of onEnter.
        machine_.fire(Event::entergame);
    });
    listen(*loginCntr_, [this](const GameLoginCntr::SERVER_DISCONNECTED&) {
        // After a refusal or a kick-off the login side closes the link, and that too is reported
        // as a disconnection. The machine is idle by then, and the tip already chosen must stand.
        if (!machine_.is(State::idle)) machine_.fire(Event::disconnected);
    });
    listen(*loginCntr_, [this](const GameLoginCntr::PLAYER_KICKEDOFF&) { machine_.fire(Event::kickedoff); });
}

GameTop::~GameTop() = default;

void GameTop::SetServerPort(const std::string& server, int port) {
    server_ = server;
    port_ = port;
}

void GameTop::SetUserAccount(const std::string& account, const std::string& proof) {
    account_ = account;
    proof_ = proof;
}

void GameTop::StartGame() {
    machine_.fire(Event::idready);
}

// The scene change comes by a detour: the closed link ends in SERVER_BLOCKED, GameLoginCntr turns
// that into SERVER_DISCONNECTED, and onDisconnected then acts on the status set by that time.
void GameTop::ShutDown() {
    gModuleMgr().svrconn().close();
}

bool GameTop::CheckLNState() const {
    return gModuleMgr().svrconn().CheckLNState();
}

void GameTop::Reconnect() {
    global().gameStatus = gameStatusEnum::Reconnect;
    ReloadLoginScene();
}

void GameTop::ReloadLoginScene() {
    presenter().ReleaseGlobalData();
    presenter().enterScene(SceneName::LoginScene);
}

void GameTop::LoadEnterForegroundScene() {
    presenter().ReleaseGlobalData();
    presenter().enterScene(SceneName::EnterForegroundScene);
}

void GameTop::startLogin() {
    sharedMgr<DataAnalysisMgr>().LoginGatewayCheckBefore();
    // Must precede the two calls below. The second one opens the link at once, and Svrconn gives
    // up without trying while the status is EnterForeground.
    global().gameStatus = gameStatusEnum::Connecting;
    loginCntr_->GameServerPort(server_, port_);
    loginCntr_->UserAccount(account_, proof_);
}

void GameTop::announceStart() {
    sharedMgr<DataAnalysisMgr>().GatewayCheckFinish();
    // Set before GAMESTART, since ModuleCntr sends the first requests while that event is being
    // dispatched.
    gModuleMgr().cmdPB().setTargetID(playerid_);
    dispatch(GAMESTART{playerid_});
    sharedMgr<ServerMgr>().WriteDefaultServer();
}

void GameTop::onRejected(bool serverIsFull) {
    // Without a login or game in progress there is nothing to refuse, so status and scene stay as
    // they are.
    if (!machine_.fire(Event::rejected)) return;

    // With this status the login scene shows the enter-game panel and waits for the player.
    global().gameStatus = gameStatusEnum::Disconnect;
    ReloadLoginScene();
    ErrHandle::PopupTip({.content = serverIsFull ? i18n("tip_server_limit") : i18n("tip_login_refused")});
}

// The status tells how far the player had come. In Home the scene stays and the tip's button calls
// Reconnect; in Connecting the player returns to the login scene with a tip; EnterLogin and
// EnterForeground mark a wanted exit and change the scene without one. Any other status changes
// nothing on the screen.
void GameTop::onDisconnected() {
    gameStatusEnum& status = global().gameStatus;
    switch (status) {
        case gameStatusEnum::Home:
            status = gameStatusEnum::Disconnect;
            presenter().stopWaiting();
            ErrHandle::PopupTip({.content = i18n("tip_disconnect"),
                                 .callback = [this] { Reconnect(); },
                                 .hideCloseBtn = true});
            break;
        case gameStatusEnum::Connecting:
            status = gameStatusEnum::EnterLogin;
            ReloadLoginScene();
            ErrHandle::PopupTip({.content = i18n("tip_error_login_server_fail")});
            break;
        case gameStatusEnum::EnterLogin: ReloadLoginScene(); break;
        case gameStatusEnum::EnterForeground: LoadEnterForegroundScene(); break;
        default: break;
    }
}

void GameTop::onKickedOff() {
    global().gameStatus = gameStatusEnum::Disconnect;
    ReloadLoginScene();
    // The tip waits for KickOffTipDelay, so that it does not open together with the scene change
    // started above.
    after(KickOffTipDelay, [] { ErrHandle::PopupTip({.content = i18n("tip_kickedoff")}); });
}

}  // namespace lantern
