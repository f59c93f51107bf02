#pragma once

#include <string>

#include "app/models/general/Login.h"
#include "app/models/general/LoginResultPorcess.h"

namespace lantern {

/// Turns an account and a server into a running game: connects, logs in, takes the first role and passes the
/// gateway check. When the link reopens by itself it does so again, silently. It never shows anything.
/// A server that leaves the login or the first data unanswered for too long counts as disconnected.
class GameLoginCntr : public Model {
public:
    struct GAME_ENTERED {
        int playerid;
    };
    struct GAME_REJECTED {
        bool serverIsFull = false;
    };
    struct SERVER_DISCONNECTED {};
    struct PLAYER_KICKEDOFF {};

    GameLoginCntr();

    /// The login starts once both of these have been called.
    void GameServerPort(const std::string& server, int port);
    void UserAccount(const std::string& account, const std::string& proof);

private:
    enum class State {
        idle,
        serverready,
        accountready,
        connecting,
        gamelogining,
        gatewaychecking,
        gamerunning
    };
    enum class Event {
        gameserverchosen,
        useraccountgot,
        connected,
        disconnected,
        pidselected,
        refused,
        gatewaysuccess,
        kickedoff
    };

    static StateMachine<State, Event> makeMachine();
    void hangUp();
    void sendLogin();
    void giveUp();
    void onRoleSelected(const LoginResultPorcess::SELECT_RESULT& role);
    void onGatewayAnswer(int result);
    void reject(GAME_REJECTED reason);

    StateMachine<State, Event> machine_;
    Login login_;
    LoginResultPorcess lrp_;
    std::string server_;
    int port_ = 0;
    std::string account_;
    std::string proof_;
    int pid_ = 0;
    Ticket timeLimit_;
};

}  // namespace lantern
