/*
 * Sends two requests in a fixed order, the login and then the gateway check, and passes the
 * answers on as events. Its machine keeps a request from going out twice or out of turn; the
 * answers are dispatched in any state, so the listener decides whether they still matter. Only
 * Shutdown leads back to idle, hence a new Start needs a Shutdown first.
 */
#include "app/models/general/Login.h"

#include "app/command/CmdPB.h"
#include "platform/Device.h"

namespace lantern {

Login::Login()
    : machine_("Login", State::idle,
               {
                   {Event::login, {State::idle}, State::loginwaiting},
                   {Event::loginsuccess, {State::loginwaiting}, State::gatewaychecking},
                   {Event::gatewaychecksuccess, {State::gatewaychecking}, State::done},
                   {Event::gatewaycheckfailed, {State::gatewaychecking}, State::failed},
                   {Event::shutdown, {}, State::idle},
               }) {
    onReply(STC_ACTION_LOGIN_BACK, &Login::onLoginAnswer);
    onReply(STC_ACTION_PLAYER_CHECK_BACK, &Login::onGatewayAnswer);
    onReply(STC_KICKED_OFF, &Login::onKickedOff);
    registerpbformodule("login");
}

void Login::Start(const std::string& account, const std::string& proof) {
    if (!machine_.fire(Event::login)) return;

    // Remembered for the reply, whose proof is stored under this account.
    account_ = account;
    // The proof that the server gave this account outranks any other.
    const std::string kept = device().native.accountProof(account);
    NCLogin::LoginPB request;
    request.set_accountid(account);
    // With nothing stored for the account, the proof given by the caller is sent.
    request.set_proof(kept.empty() ? proof : kept);
    send(CTS_ACTION_LOGIN, request);
}

void Login::LoginSuccess(int pid, int key) {
    if (machine_.fire(Event::loginsuccess)) send(CTS_ACTION_PLAYER_CHECK_REQUEST, {pid, key});
}

void Login::Shutdown() {
    machine_.fire(Event::shutdown);
}

void Login::onLoginAnswer(const NCLogin::LoginPB& reply) {
    // A reply without a proof leaves the stored one in place.
    if (reply.errorcode() == 0 && reply.has_proof())
        device().native.keepAccountProof(account_, reply.proof());
    if (reply.errorcode() == 0) global().sessionProof = reply.session_proof();
    // The event refers to the reply and does not copy it, so a listener must not keep args beyond
    // the call.
    dispatch(LOGIN_RESPONSE{reply});
}

void Login::onGatewayAnswer(const GatewayAnswer& answer) {
    // Any result but 0 is a success.
    machine_.fire(answer.result != 0 ? Event::gatewaychecksuccess : Event::gatewaycheckfailed);
    dispatch(GATEWAY_RESPONSE{answer.result});
}

void Login::onKickedOff(const NoBody&) {
    Shutdown();
    dispatch(KICKED_OFF{});
}

}  // namespace lantern
