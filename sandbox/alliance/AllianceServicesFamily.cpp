#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/Alliance.h"
#include "sandbox/Sandbox.h"

// What an alliance does for its members that is not yet kept: the lists are empty.
namespace lantern::sandbox {
namespace {

template <class Request, class Reply>
void listNothing(Sandbox& sandbox, const Command<Request>& request, const Command<Reply>& reply) {
    sandbox.on(request, reply, [](Player&, const Request&) { return Reply{}; });
}

template <class Request, class Reply>
void refuseAlways(Sandbox& sandbox, const Command<Request>& request, const Command<Reply>& reply, int code) {
    sandbox.on(request, reply, [code](Player&, const Request&) -> Reply { refuse(code); });
}

}  // namespace

void addAllianceServicesFamily(Sandbox& sandbox) {
    listNothing(sandbox, CTS_ALLIANCE_REQUEST_HELP_LIST, STC_ALLIANCE_REQUEST_HELP_LIST_BACK);
    listNothing(sandbox, CTS_GET_ALLIANCE_HELP_LIST, STC_GET_ALLIANCE_HELP_LIST_BACK);
    listNothing(sandbox, CTS_ALLIANCE_GIFT_DATA, STC_ALLIANCE_GIFT_DATA_BACK);
    listNothing(sandbox, CTS_ALLIANCE_DECLARE_BATTLE_DATA, STC_ALLIANCE_DECLARE_BATTLE_DATA_BACK);
    listNothing(sandbox, CTS_GET_ALLIANCE_SUPPORT_LIST, STC_GET_ALLIANCE_SUPPORT_LIST_BACK);
    refuseAlways(sandbox, CTS_GET_ALLIANCE_REQUEST_HELP, STC_GET_ALLIANCE_REQUEST_HELP_BACK,
                 Err_Alliance_Not_Member);
    refuseAlways(sandbox, CTS_GET_RESOURCEHELP_LIST, STC_GET_RESOURCEHELP_LIST_BACK, Err_Alliance_Not_Member);
    refuseAlways(sandbox, CTS_ADD_RESOURCEHELP, STC_ADD_RESOURCEHELP_BACK, Err_Alliance_Not_Member);
}

}  // namespace lantern::sandbox
