/*
 * Reduces a login reply to one SELECT_RESULT, which GameLoginCntr turns into the gateway check or
 * a refusal.
 */
#include "app/models/general/LoginResultPorcess.h"

#include "app/models/player/PlayerMgr.h"
#include "base/Log.h"
#include "protocol/proto/LoginPB.pb.h"

namespace lantern {
namespace {

constexpr int ServerLimit = 3;

}  // namespace

void LoginResultPorcess::Process(const NCLogin::LoginPB& reply) {
    // An errorcode of 0 with an empty role list is refused too, with serverIsFull false; an
    // errorcode of 3 sets it to true.
    if (reply.errorcode() != 0 || reply.rsprolelist().empty()) {
        dispatch(SELECT_RESULT{.serverIsFull = reply.errorcode() == ServerLimit});
        return;
    }

    const NCLogin::RolePB& role = reply.rsprolelist(0);
    // Done before the event, because the gateway check is sent while that is being dispatched.
    sharedMgr<PlayerMgr>().SetKingdom(reply.thissvrzoneid());
    dispatch(SELECT_RESULT{.result = true, .pid = role.roleid(), .key = role.validatekey()});
}

void LoginResultPorcess::GWProcess(int result) {
    logInfo("LoginResultPorcess:GWProcess  result={}", result);
}

}  // namespace lantern
