/*
 * Leads a login through a state machine fed by the two public calls, the link (Svrconn) and the
 * replies that Login passes on. Once server and account are both known it connects; the open link
 * triggers sendLogin, the chosen role triggers the gateway check, and its answer ends in
 * GAME_ENTERED or a refusal. Failures, refusals and kick-offs lead back to serverready, where
 * hangUp closes the link and stops the time limit.
 */
#include "app/models/general/GameLoginCntr.h"

#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/Svrconn.h"

namespace lantern {
namespace {

/// From the login request to the city. The loading screen has no button, so a silent server must not keep it
/// up.
constexpr double EntryTimeLimit = 30;

Svrconn& svrconn() {
    return gModuleMgr().svrconn();
}

}  // namespace

// An event is taken only in the states of its row; an empty list stands for every state. Server
// first runs idle, serverready, connecting; account first runs idle, accountready, connecting. A
// link that reopens under a running game leads from gamerunning back to gamelogining, which is the
// silent re-login.
auto GameLoginCntr::makeMachine() -> StateMachine<State, Event> {
    using enum State;
    using enum Event;
    return {"GameLoginCntr",
            idle,
            {
                {gameserverchosen, {idle, serverready}, serverready},
                {gameserverchosen, {accountready}, connecting},
                {useraccountgot, {idle, accountready}, accountready},
                {useraccountgot, {serverready}, connecting},
                {connected, {connecting, gamelogining, gatewaychecking, gamerunning}, gamelogining},
                {disconnected, {}, serverready},
                {pidselected, {gamelogining}, gatewaychecking},
                {refused, {gamelogining, gatewaychecking}, serverready},
                {gatewaysuccess, {gatewaychecking}, gamerunning},
                {kickedoff, {gamerunning}, serverready},
            }};
}

GameLoginCntr::GameLoginCntr() : machine_(makeMachine()) {
    machine_.onEnter(State::serverready, [this] { hangUp(); });
    machine_.onEnter(State::accountready, [this] { hangUp(); });
    machine_.onEnter(State::connecting, [this] { svrconn().connect(server_, port_); });
    machine_.onEnter(State::gamerunning, [this] {
        sharedMgr<DataAnalysisMgr>().GatewayCheck();
        dispatch(GAME_ENTERED{pid_});
    });
    // After the event and not on entry: a link that reopens in mid-login has lost the first request.
    machine_.onAfter(Event::connected, [this] { sendLogin(); });
    machine_.onAfter(Event::kickedoff, [this] { dispatch(PLAYER_KICKEDOFF{}); });

    listen(svrconn(), [this](const Svrconn::SERVER_CONNECTED&) { machine_.fire(Event::connected); });
    listen(svrconn(), [this](const Svrconn::SERVER_BLOCKED&) { giveUp(); });
    // A login reply that arrives in another state must not choose a role again.
    listen(login_, [this](const Login::LOGIN_RESPONSE& response) {
        if (machine_.is(State::gamelogining)) lrp_.Process(response.args);
    });
    listen(login_, [this](const Login::GATEWAY_RESPONSE& response) { onGatewayAnswer(response.result); });
    listen(login_, [this](const Login::KICKED_OFF&) { machine_.fire(Event::kickedoff); });
    listen(lrp_, [this](const LoginResultPorcess::SELECT_RESULT& role) { onRoleSelected(role); });
}

void GameLoginCntr::GameServerPort(const std::string& server, int port) {
    // Stored before the event is fired, because entering connecting reads them at once.
    server_ = server;
    port_ = port;
    machine_.fire(Event::gameserverchosen);
}

void GameLoginCntr::UserAccount(const std::string& account, const std::string& proof) {
    account_ = account;
    proof_ = proof;
    machine_.fire(Event::useraccountgot);
}

void GameLoginCntr::hangUp() {
    timeLimit_.cancel();
    login_.Shutdown();
    svrconn().close();
}

void GameLoginCntr::sendLogin() {
    login_.Shutdown();
    login_.Start(account_, proof_);

    timeLimit_.cancel();
    // Entering the game does not cancel the limit, since it covers the first data too: a status
    // that is still Connecting when it runs out counts as no answer, even in gamerunning.
    timeLimit_ = after(EntryTimeLimit, [this] {
        if (!machine_.is(State::gamerunning) || global().gameStatus == gameStatusEnum::Connecting) giveUp();
    });
}

void GameLoginCntr::giveUp() {
    machine_.fire(Event::disconnected);
    dispatch(SERVER_DISCONNECTED{});
}

void GameLoginCntr::onRoleSelected(const LoginResultPorcess::SELECT_RESULT& role) {
    if (!role.result) return reject({.serverIsFull = role.serverIsFull});

    pid_ = role.pid;
    // The state changes before the request goes out, as onGatewayAnswer takes an answer only in
    // gatewaychecking.
    machine_.fire(Event::pidselected);
    login_.LoginSuccess(pid_, role.key);
}

void GameLoginCntr::onGatewayAnswer(int result) {
    if (!machine_.is(State::gatewaychecking)) return;

    sharedMgr<DataAnalysisMgr>().LoginGatewayCheckFinish();
    LoginResultPorcess::GWProcess(result);
    // Zero is the refusal here: a result of 1 enters the game, 0 ends in GAME_REJECTED with
    // serverIsFull false.
    if (result != 0)
        machine_.fire(Event::gatewaysuccess);
    else
        reject({});
}

void GameLoginCntr::reject(GAME_REJECTED reason) {
    machine_.fire(Event::refused);
    dispatch(reason);
}

}  // namespace lantern
