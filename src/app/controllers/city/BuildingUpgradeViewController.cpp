/*
 * Adapts the shared cost screen to a building that the city already holds. The base shows the
 * result of the check, this class adds the portrait at the current level, and a tapped button
 * sends the upgrade request. Where the player lands afterwards depends on whether the level after
 * the one just ordered is already unlocked.
 */
#include "app/controllers/city/BuildingUpgradeViewController.h"

#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/city/buildingPortrait.h"

namespace lantern {
namespace {

/// Whether there is such a level, and its buildings and plans are there. Its cost does not count.
bool isLevelUnlocked(int buildID, int level) {
    const auto& buildLT = lookup<BuildLT>();
    if (level > buildLT.GetBuildingMaxLevel(buildID)) return false;
    // A level without a listed cost counts as having no prerequisites, so it passes the check.
    // Only the prerequisites are passed on, which keeps the resources out of the answer.
    const BuildTerms terms = separateBuildCond(buildLT.GetBuildCond(buildID, level).value_or(Amounts{}));
    return BuildingLogic::checkBuildingCond(terms.prerequisites).met;
}

// The pair is captured by value, so the check looks the building up anew on each call and sees its
// latest level.
CostScreenTerms upgradeTerms(IdPair building) {
    return {.captions = {.instant = "instant_upgrade",
                         .normal = "building_btn_upgrade",
                         .replace = "upgrade_now",
                         .explanation = "upgrade_now_explanation",
                         .originalTime = "upgrade_original_time",
                         .realTime = "upgrade_real_time"},
            .check = [building] { return BuildingLogic::IsCanUpgradeBuilding(building); },
            .queue = QueueType::BuildingProQue,
            .openInformation = [building] { openBuildingInfo(building); }};
}

}  // namespace

BuildingUpgradeViewController::BuildingUpgradeViewController(IdPair building)
    : BuildingUpgradeBaseController(building, upgradeTerms(building)) {
    setTitle(i18n("upgrade", {{"name", objectName(building.ObjectID)}}));
}

void BuildingUpgradeViewController::refreshUpgradeBtn() {
    BuildingUpgradeBaseController::refreshUpgradeBtn();
    // Drawn again with each refresh, because a building event may mean that the level has changed.
    showBuildingPortrait(*this, subject().ObjectID, level());
}

void BuildingUpgradeViewController::startJob(ProductionMode mode) {
    sharedMgr<CityMgr>().UpgradeBuilding(subject(), mode);
    upgradeJumpTo();
}

void BuildingUpgradeViewController::upgradeJumpTo() {
    // The server has not answered yet, so the building still has its old level.
    if (isLevelUnlocked(subject().ObjectID, level() + 2))
        close();
    else
        popToMain();
}

// Reads 0 if the city no longer holds the building, so callers need no null check.
int BuildingUpgradeViewController::level() const {
    const BuildingItem* building = ownedBuilding(subject());
    return building ? building->lv() : 0;
}

}  // namespace lantern
