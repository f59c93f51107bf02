/*
 * Creates the troop grid inside a panel of the layout and ties the job bar to it. Both happen in
 * the initialiser list: the base loads the layout first, addGrid then looks up its widgets, and
 * the job bar comes last because it takes the finished grid.
 */
#include "app/controllers/troop/TroopBuildingController.h"

#include "app/controllers/city/buildingJumps.h"
#include "app/util/view/input.h"
#include "app/views/troop/TroopScrollViewLayer.h"

namespace lantern {

TroopBuildingController::TroopBuildingController(IdPair building, const Options& options)
    : BuildingBaseController(building, options.layout),
      grid_(addGrid(options)),
      jobBar_(grid_, options.queueType, options.cancelTip) {}

TroopScrollViewLayer& TroopBuildingController::addGrid(const Options& options) {
    Node& holder = widget("panel_troops");
    const auto openInfo = [this] { openBuildingInfo(buildingID()); };
    // A layout may keep the information button in sight under the grid; otherwise the grid ends with it.
    auto* fixedInfo = dynamic_cast<UIPushButton*>(findWidget("btn_more_info"));
    if (fixedInfo) onClick(*fixedInfo, openInfo);

    // The tap callback calls openKind, which is pure virtual here, so it must not run before the
    // derived screen is built.
    return holder.add<TroopScrollViewLayer>(TroopScrollViewLayer::Options{
        .size = holder.size(),
        .cellLayout = options.cellLayout,
        .callback = [this](int kind) { openKind(kind); },
        .moreinfocallback = fixedInfo ? std::function<void()>{} : std::function<void()>{openInfo},
        .wholeRows = options.wholeRows,
    });
}

}  // namespace lantern
