/*
 * Requests the embassy list; its descriptors are registered under the "Army" module.
 */
#include "app/command/alliance/EmbassyCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/City.h"

namespace lantern::EmbassyCmd {

void registerallpbfiles() {
    registerpbformodule("Army");
}

void sendRequestEmbassyList() {
    send(CTS_REQUEST_EMBASSY_LIST);
}

}  // namespace lantern::EmbassyCmd
