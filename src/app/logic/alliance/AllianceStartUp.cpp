/*
 * Registers the alliance's start-up requests, each under its own number, as functions that reach
 * for their manager only when run.
 */
#include "app/logic/alliance/AllianceLogic.h"
#include "app/logic/startUpRequests.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/EmbassyMgr.h"

namespace lantern {

void addAllianceStartUp(StartUpRequests& requests) {
    requests.add(3, [] { sharedMgr<AllianceExtMgr>().GetAllianceHelpList(); });
    requests.add(4, [] { sharedMgr<AllianceExtMgr>().ReqAllianceGiftList(); });
    requests.add(5, [] { sharedMgr<AllianceExtMgr>().AllianceDeclareBattleData(); });
    requests.add(8, [] { sharedMgr<EmbassyMgr>().RequestEmbassyList(); });
    requests.add(10, [] {
        // Membership is tested when the request runs, not when it is registered, since the member
        // record may arrive in between.
        if (AllianceLogic::CheckCurrPlayerInAlliance()) sharedMgr<AllianceExtMgr>().AllianceResList();
    });
}

}  // namespace lantern
