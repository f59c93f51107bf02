/*
 * Leads from a to-do category to the place where it is dealt with: a screen, a building's layer,
 * or the city on the world map. `withDestination` filters a list beforehand, so that callers offer
 * only what `jumpTo` can open. The two switches belong together and have to be changed together.
 */
#include "app/controllers/todo/jumpTo.h"

#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/activity/ActivityScreens.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/controllers/roulette/RouletteScreens.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/logic/task/TaskLogic.h"
#include "app/models/world/WorldMapMgr.h"

namespace lantern {
namespace {

void goToRecommendedBuilding() {
    // The return to the main layer happens even if no task is recommended; then nothing more
    // follows.
    popToMain();
    if (const auto task = TaskLogic::GetRecommendTask()) doBuildTask(task->ObjectID);
}

// Does nothing while the city's position is unknown or no navigation controller exists.
void goToCityOnMap() {
    const auto city = WorldMapMgr::GetCurrentCityPoint();
    const UINavigationController* navigation = gNavigationController();
    if (city && navigation) navigation->gotoWorldMapPos({city->x, city->y});
}

bool hasDestination(todoCate cate) {
    switch (cate) {
        case todoCate::activity: return hasRoute<ActivityViewRoute>();
        case todoCate::reward: return hasRoute<BonusRoute>();
        case todoCate::lottery: return hasRoute<RouletteRoute>();
        case todoCate::march: return hasRoute<MapLayerRoute>();
        // Only categories opened through a route that may not be registered are checked above. A
        // new category lands here and counts as having a destination, so it also needs a case in
        // `jumpTo`, or its reminder would lead nowhere.
        default: return true;
    }
}

}  // namespace

// Works on its own copy and keeps the order of what remains.
std::vector<todoCate> withDestination(std::vector<todoCate> cates) {
    std::erase_if(cates, [](todoCate cate) { return !hasDestination(cate); });
    return cates;
}

void jumpTo(todoCate cate) {
    switch (cate) {
        case todoCate::activity: openScreen(ActivityViewRoute{}); break;
        case todoCate::reward: openScreen(BonusRoute{}); break;
        case todoCate::lottery: openScreen(RouletteRoute{}); break;
        case todoCate::build: goToRecommendedBuilding(); break;
        case todoCate::tech: openBuildingLayerByObjID(Build_Cate::Build_Institute); break;
        case todoCate::barrack: openBuildingLayerByObjID(Build_Cate::Build_Barrack); break;
        case todoCate::defence: openBuildingLayerByObjID(Build_Cate::Build_Wall); break;
        case todoCate::march: goToCityOnMap(); break;
        case todoCate::hospital: openBuildingLayerByObjID(Build_Cate::Build_Hospital); break;
    }
}

}  // namespace lantern
