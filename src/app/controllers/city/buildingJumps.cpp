/*
 * Turns a building type known at run time into a screen, or into an event that moves the city
 * view. The table of jumps stands at the centre: it pairs a type's number with a function that
 * opens that type's own route and with a flag for guidance. Where the table is consulted, an
 * unknown number is logged and nothing opens or moves. The ways that start from a type alone also
 * need a current city, and a task goes through buildBuildingToLevel().
 */
#include "app/controllers/city/buildingJumps.h"

#include <algorithm>
#include <array>

#include "app/config/task/TaskLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/city/CityViewEvents.h"
#include "base/Log.h"

namespace lantern {
namespace {

using namespace Build_Cate;

struct Jump {
    int buildID;
    bool (*openOwnScreen)(IdPair building);
    /// Whether tasks and requirements may lead the player to it.
    bool isGuided;
};

// BuildingRoute takes the type as a template argument, so each type needs a function of its own.
// The lambda captures nothing and so converts to the plain pointer in Jump, which lets the table
// be constexpr.
template <int BuildID>
constexpr Jump guided{BuildID, [](IdPair building) { return openScreen(BuildingRoute<BuildID>{building}); },
                      true};

template <int BuildID>
constexpr Jump unguided{BuildID, guided<BuildID>.openOwnScreen, false};

constexpr std::array jumps{
    guided<Build_Castle>,       guided<Build_Wall>,       guided<Build_Barrack>,
    guided<Build_Hospital>,     guided<Build_Embassy>,    guided<Build_Prison>,
    guided<Build_Villa>,        guided<Build_Smithy>,     guided<Build_Storehouse>,
    guided<Build_Institute>,    guided<Build_Watchtower>, guided<Build_HeroCemetery>,
    guided<Build_HeroExpAltar>, unguided<Build_Altar>,    guided<Build_WarHalls>,
    guided<Build_Market>,       guided<Build_Farm>,       guided<Build_Loggingfield>,
    guided<Build_Quarry>,       guided<Build_Ore>,        unguided<Build_Gold>,
    unguided<Build_GoblinShop>,
};

const Jump* findJump(int buildID) {
    const auto jump = std::ranges::find(jumps, buildID, &Jump::buildID);
    if (jump != jumps.end()) return &*jump;
    logWarning("{} is no building type", buildID);
    return nullptr;
}

}  // namespace

bool openBuildingScreen(IdPair building) {
    const Jump* jump = findJump(building.ObjectID);
    // An unknown type opens nothing. For a known one the shared screen is the fallback when its
    // own route reports false.
    return jump && (jump->openOwnScreen(building) || openScreen(BuildingBaseRoute{building}));
}

void openBuildingInfo(IdPair building) {
    openScreen(BuildingInfoRoute{building.ObjectID, building.PrivateID});
}

void noBuildPopWindow(int buildingType) {
    const std::string name = objectName(buildingType);
    openWindow<SimpleTipWindow>(
        {.title = i18n("tip_default_title"), .content = i18n("no_building_content", {{"name", name}})});
}

void openBuildingLayerByObjID(int buildID, bool openWithout) {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    if (!city || !findJump(buildID)) return;

    const BuildingLevel highest = city->GetBuildingLevel(buildID);
    // Level 0 stands for no building of the type. With openWithout set, the screen then opens on
    // the id that came with that level.
    if (highest.lv == 0 && !openWithout) return noBuildPopWindow(buildID);
    openBuildingScreen({buildID, highest.id.PrivateID});
}

void buildBuildingToLevel(int buildID, int lv) {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    const Jump* jump = findJump(buildID);
    if (!city || !jump) return;
    if (!jump->isGuided) return logWarning("nothing leads to a building of type {}", buildID);

    // For lv 10 with buildings at 10 and 7, the one at 7 is the target; with both at 10 the event
    // asks for an empty plot.
    if (const auto building = city->GetBuildingLessThanLv(buildID, lv))
        gViewEvent().dispatch(ViewEventEnum::event_city_move_to_buildpos{*building});
    else
        gViewEvent().dispatch(ViewEventEnum::event_city_move_to_empty_block{isInnerCity(buildID), buildID});
}

void doBuildTask(int taskID) {
    const TaskIndexRow* task = lookup<TaskLT>().GetTaskIndexByTaskID(taskID);
    if (!task) return logWarning("task {} names no building", taskID);
    buildBuildingToLevel(task->BuildID, task->Lv);
}

}  // namespace lantern
