/*
 * Sends the two buff requests, neither of which carries details, and registers the "Buff"
 * descriptors.
 */
#include "app/command/buff/BuffCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/Buff.h"

namespace lantern::BuffCmd {

void registerallpbfiles() {
    registerpbformodule("Buff");
}

void sendReqBuffList() {
    send(CTS_REQUEST_BUFF_PROPERTY_LIST);
}

void sendDeleteProtect() {
    send(CTS_DEL_FREEWAR);
}

}  // namespace lantern::BuffCmd
