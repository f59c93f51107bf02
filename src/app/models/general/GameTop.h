#pragma once

#include <memory>
#include <string>

#include "app/models/Model.h"
#include "framework/StateMachine.h"

namespace lantern {

class GameLoginCntr;

/// Whether the player is out of the game, logging in or in it. It announces the game start, and turns each
/// end of a game into a status, a tip and a scene. A silent re-login is no new start: the managers keep their
/// data.
class GameTop : public Model {
public:
    struct GAMESTART {
        int playerid;
    };

    GameTop();
    ~GameTop() override;

    void SetServerPort(const std::string& server, int port);
    void SetUserAccount(const std::string& account, const std::string& proof);
    /// The account that the game logs in to.
    const std::string& GetUserAccount() const { return account_; }
    void StartGame();
    /// Closes the link. What follows depends on the game status: with EnterLogin, the login scene.
    void ShutDown();
    bool CheckLNState() const;

    void Reconnect();
    void ReloadLoginScene();
    void LoadEnterForegroundScene();

private:
    enum class State { idle, gamelogin, gaming };
    enum class Event { idready, entergame, rejected, disconnected, kickedoff };

    void startLogin();
    void announceStart();
    void onRejected(bool serverIsFull);
    void onDisconnected();
    void onKickedOff();

    StateMachine<State, Event> machine_;
    std::unique_ptr<GameLoginCntr> loginCntr_;
    std::string server_;
    int port_ = 0;
    std::string account_;
    std::string proof_;
    int playerid_ = 0;
};

}  // namespace lantern
