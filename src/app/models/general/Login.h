#pragma once

#include <string>

#include "app/models/Model.h"
#include "framework/StateMachine.h"
#include "protocol/globalcmd/Login.h"

namespace lantern {

/// Sends the login and the gateway check, and turns their replies and the kick-off notice into events.
class Login : public Model {
public:
    struct LOGIN_RESPONSE {
        const NCLogin::LoginPB& args;
    };
    struct GATEWAY_RESPONSE {
        int result;
    };
    struct KICKED_OFF {};

    Login();

    void Start(const std::string& account, const std::string& proof);
    void LoginSuccess(int pid, int key);
    void Shutdown();

private:
    enum class State { idle, loginwaiting, gatewaychecking, done, failed };
    enum class Event { login, loginsuccess, gatewaychecksuccess, gatewaycheckfailed, shutdown };

    void onLoginAnswer(const NCLogin::LoginPB& reply);
    void onGatewayAnswer(const GatewayAnswer& answer);
    void onKickedOff(const NoBody&);

    StateMachine<State, Event> machine_;
    std::string account_;
};

}  // namespace lantern
