/*
 * Asks for one player by id.
 */
#include "app/command/player/OtherCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/GameInit.h"

namespace lantern::OtherCmd {

void registerallpbfiles() {
    // Spelled as in addPlayerPbFiles, so a change of the name has to be made in both.
    registerpbformodule("Notity");
}

void sendGetPlayerByID(int playerID) {
    tutorial::PersonInfoPB request;
    request.set_playerid(playerID);
    send(CTS_GET_PLAYER_BYID, request);
}

}  // namespace lantern::OtherCmd
