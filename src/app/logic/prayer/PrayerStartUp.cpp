/*
 * Registers one start-up step that sends the blessing gifts request before the prayer list
 * request.
 */
#include "app/logic/startUpRequests.h"
#include "app/models/prayer/PrayMgr.h"

namespace lantern {

void addPrayerStartUp(StartUpRequests& requests) {
    requests.add(12, [] {
        sharedMgr<PrayMgr>().sendBlessingGiftsList();
        sharedMgr<PrayMgr>().getPrayList();
    });
}

}  // namespace lantern
