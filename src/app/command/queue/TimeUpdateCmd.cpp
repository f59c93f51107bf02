/*
 * Speeds up or cancels a timed job, which both requests name by its timeid.
 */
#include "app/command/queue/TimeUpdateCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/TimeUpdate.h"

namespace lantern::TimeUpdateCmd {

void registerallpbfiles() {
    registerpbformodule("TimeUpdate");
}

void sendSpeedUp(int timeID, int itemID, int count) {
    tutorial::SpeedUpPB request;
    // The job and the item are nested messages with just their ids set; the count stands beside
    // them, not inside the item.
    request.mutable_timeinfo()->set_timeid(timeID);
    request.mutable_speeditem()->set_objectid(itemID);
    request.set_count(count);
    send(CTS_TIME_SPEED_UP, request);
}

void sendCancelSpeedUp(int timeID) {
    tutorial::TimeInfoPB request;
    request.set_timeid(timeID);
    send(CTS_TIME_CANCEL, request);
}

}  // namespace lantern::TimeUpdateCmd
