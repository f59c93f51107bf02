/*
 * Builds the requests to start a prayer, collect its reward and list prayers, and those to list
 * blessing gifts and collect one. Both families share the "BlessingGifts" module.
 */
#include "app/command/prayer/PrayCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/BlessingGifts.h"
#include "protocol/globalcmd/Hero.h"

namespace lantern::PrayCmd {

void registerallpbfiles() {
    registerpbformodule("BlessingGifts");
}

void sendRequestPray(IdPair hero, int activityID) {
    tutorial::PrayPB request;
    *request.mutable_heroid() = toMessage(hero);
    // Only the objectid of the pair is set, since the caller has just an activity id; the reward
    // request below sends a whole pair in this field.
    request.mutable_prayid()->set_objectid(activityID);
    send(CTS_REQUEST_PRAY, request);
}

void sendgetPrayReward(IdPair prayID) {
    tutorial::PrayPB request;
    *request.mutable_prayid() = toMessage(prayID);
    send(CTS_GET_PRAY_REWARD, request);
}

void sendRequestPrayList() {
    send(CTS_GET_MOONBAY_PRAY_DATALIST);
}

void sendBlessingGiftsList(int start, int stop) {
    tutorial::BlessingGiftsListPB request;
    request.set_start(start);
    request.set_stop(stop);
    send(CTS_REQUEST_BLESSING_GIFTS_LIST, request);
}

void sendGetShareReward(std::int64_t uniqueID) {
    tutorial::BlessingGiftsPB request;
    request.set_uniqueid(uniqueID);
    send(CTS_GET_BLESSING_GIFTS_REWARD, request);
}

}  // namespace lantern::PrayCmd
