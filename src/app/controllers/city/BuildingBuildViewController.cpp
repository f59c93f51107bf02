/*
 * Supplies the shared cost screen with what a new building needs: captions, a check for a type
 * without an existing building, and a request that names the plot. The base calls the check and
 * shows its result, and its buttons end in `startJob`. The guide can start the instant job by the
 * same method.
 */
#include "app/controllers/city/BuildingBuildViewController.h"

#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/views/city/buildingPortrait.h"

namespace lantern {
namespace {

// The functions capture the type by value, so they do not depend on the route, which may be gone
// when they are called. The check gets a pair with only the type set, as there is no building yet
// to identify.
CostScreenTerms buildTerms(int buildID) {
    return {.captions = {.instant = "instant_build",
                         .normal = "btn_title_build",
                         .replace = "build_now",
                         .explanation = "build_now_explanation",
                         .originalTime = "build_original_time",
                         .realTime = "build_real_time"},
            .check = [buildID] { return BuildingLogic::IsCanUpgradeBuilding({buildID}); },
            .queue = QueueType::BuildingProQue,
            .openInformation = [buildID] { openScreen(BuildingInfoRoute{buildID}); }};
}

}  // namespace

BuildingBuildViewController::BuildingBuildViewController(const BuildingBuildRoute& route)
    : BuildingUpgradeBaseController({route.buildID}, buildTerms(route.buildID)), plotTag_(route.plotTag) {
    setTitle(objectName(route.buildID));
    // Level 0, since nothing stands on the plot. The portrait needs no later refresh.
    showBuildingPortrait(*this, route.buildID, 0);
}

void BuildingBuildViewController::viewDidLoad() {
    BuildingUpgradeBaseController::viewDidLoad();
    addGuide();
}

void BuildingBuildViewController::addGuide() {
    using enum guideID;
    // The place of the instant build tap within each of the guides below.
    constexpr int instantBuildStep = 6;
    const bool isInside = Build_Cate::isInnerCity(subject().ObjectID);
    // A building of the inner city serves the barrack and academy guides, any other the farm and
    // stone ones. Both targets share one button and one action.
    for (const guideID guide :
         {isInside ? op_BuildBarrack : op_BuildFarm, isInside ? op_BuildAcademy : op_BuildStone}) {
        openScreen(GuideTargetRoute{.guide = guide,
                                    .step = instantBuildStep,
                                    .widget = weak(button("btn_instant_build")),
                                    .onTap = [this] { startJob(ProductionMode::PM_Instant); }});
    }
}

// The request goes out before the screens are popped, as it reads this screen's subject and plot.
void BuildingBuildViewController::startJob(ProductionMode mode) {
    sharedMgr<CityMgr>().CreateBuilding(subject().ObjectID, plotTag_, mode);
    popToMain();
}

}  // namespace lantern
