/*
 * Turns an AllianceRequest into one protocol body and sends it under the command the request
 * itself names.
 */
#include "app/command/alliance/AllianceBaseCmd.h"

#include "app/command/CmdPB.h"

namespace lantern::AllianceBaseCmd {

void registerallpbfiles() {
    registerpbformodule("AllianceBase");
}

void sendAllianceBasePB(const AllianceRequest& request) {
    tutorial::AllianceBasePB body;
    // Presence is tested, not the value, so an ID of 0 or an empty name is still set in the body.
    if (request.cid) body.set_cid(*request.cid);
    if (request.pid) body.set_pid(*request.pid);
    if (request.aid) body.set_aid(*request.aid);
    if (request.name) body.set_name(*request.name);
    if (request.sign) body.set_sign(*request.sign);
    if (request.topUrl) body.set_topurl(*request.topUrl);
    if (request.bottomUrl) body.set_bottomurl(*request.bottomUrl);
    if (request.language) body.set_language(*request.language);
    if (request.introduction) body.set_introduction(*request.introduction);
    // The flag travels as a number. An explicit false becomes 0, while an absent flag leaves the
    // field unset.
    if (request.isAutoJoin) body.set_isautojoin(*request.isAutoJoin ? 1 : 0);
    send(request.operation, body);
}

}  // namespace lantern::AllianceBaseCmd
