/*
 * Leads from an id or a direct call to an opened screen, and checks gold against the player's
 * holdings. An id is sorted by its range first: low numbers go through a switch over modules, a
 * band of higher ones goes to the building jump, and the rest is dropped. The alliance jump serves
 * both that switch and direct callers.
 */
#include "app/util/view/generalUtil.h"

#include "app/constant/WholeDefine.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/Stage.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/chat/ChatScreens.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/main/MainBottomLayer.h"
#include "app/views/main/MainLayer.h"
#include "base/Log.h"

namespace lantern::generalUtil {
namespace {

// The ends are exclusive: 999 is still tried as a module, 10000 is the first building and 29999
// the last. Ids from 1000 to 9999 and from 30000 on do nothing, and leave no log line either.
constexpr int moduleIDsEnd = 1000;
constexpr int buildingIDsBegin = 10000;
constexpr int buildingIDsEnd = 30000;

void openModule(moduleID module) {
    switch (module) {
        case moduleID::module_hero: openAsRoot(HeroViewRoute{}); break;
        case moduleID::module_task: openAsRoot(TaskViewRoute{}); break;
        case moduleID::module_talk: openAsRoot(ChatRoute{}); break;
        case moduleID::module_recharge: openAsRoot(FirstPayRoute{}); break;
        case moduleID::module_alliance: jumpToAlliance(); break;
        case moduleID::module_world:
            // Without a living main layer the jump is skipped silently.
            if (const auto mainLayer = stage().mainLayer.lock()) mainLayer->layerBottom().showWorldAtOnce();
            break;
        default: logInfo("the id {} is bound to no module", static_cast<int>(module));
    }
}

}  // namespace

bool jumpToAlliance() {
    if (AllianceLogic::CheckCurrPlayerInAlliance()) return openAsRoot(AllianceViewRoute{});
    // The create screen has to become the root first, since the join screen is opened on top of
    // it. If the root does not open, nothing is laid over it.
    if (!openAsRoot(AllianceCreateRoute{})) return false;
    openScreen(NotJoinAllianceRoute{});
    return true;
}

void openModuleById(int id) {
    if (id < moduleIDsEnd)
        openModule(moduleID{id});
    else if (id >= buildingIDsBegin && id < buildingIDsEnd)
        openBuildingLayerByObjID(id);
}

bool checkGoldEnough(Amount gold) {
    const bool enough = sharedMgr<PlayerMgr>().ObjectEnough(objectCateID::GOLD, gold);
    if (!enough) logInfo("the player has less than {} gold", gold);
    return enough;
}

}  // namespace lantern::generalUtil
