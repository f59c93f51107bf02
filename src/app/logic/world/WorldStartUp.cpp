#include "app/logic/startUpRequests.h"
#include "app/models/world/CollectSiteMgr.h"

namespace lantern {

void addWorldStartUp(StartUpRequests& requests) {
    // Asked twice, once again after the alliance's answers have come.
    for (const int place : {7, 11}) {
        requests.add(place, [] {
            sharedMgr<CollectSiteMgr>().getCollectSiteList();
            sharedMgr<CollectSiteMgr>().getEnemySiteList();
        });
    }
}

}  // namespace lantern
