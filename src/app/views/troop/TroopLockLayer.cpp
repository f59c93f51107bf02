/*
 * Names what unlocks a locked kind and leads to the city's academy building, or says that there is
 * none.
 */
#include "app/views/troop/TroopLockLayer.h"

#include "app/config/troop/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"

namespace lantern {
namespace {

std::string unlockingResearchOf(int kind) {
    // Only the first entry of the condition is named. A kind without a condition falls back to its
    // own name, so the tip still has one to show.
    const Amounts research = lookup<TroopLT>().GetUnlockCond(kind).value_or(Amounts{});
    return objectName(research.empty() ? kind : research.begin()->first);
}

}  // namespace

TroopLockLayer::TroopLockLayer(int kind) : TroopWindow(kind, "bingzhongxiangqing.json") {
    label("lab_lock_tips").setText(i18n("troop_lab_lock_tips", {{"name", unlockingResearchOf(kind)}}));
    onClick(button("btn_academy"), [this] { goToAcademy(); });
}

void TroopLockLayer::goToAcademy() {
    const std::optional<int> academy = BuildingLogic::GetBuildingPrivateID(Build_Cate::Build_Institute);
    // The popup closes only if the building's screen did open; after the notice or a failed jump
    // it stays.
    if (!academy)
        openWindow<SimpleTipWindow>({.title = i18n("no_institute_title"), .content = i18n("no_institute")});
    else if (openBuildingScreen({Build_Cate::Build_Institute, *academy}))
        close();
}

}  // namespace lantern
