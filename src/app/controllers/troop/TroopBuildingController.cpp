#include "app/controllers/troop/TroopBuildingController.h"

#include "app/controllers/city/buildingJumps.h"
#include "app/views/troop/TroopScrollViewLayer.h"

namespace lantern {

TroopBuildingController::TroopBuildingController(IdPair building, const Options& options)
    : BuildingBaseController(building, options.layout),
      grid_(addGrid(options.cellLayout)),
      jobBar_(grid_, options.queueType, options.cancelTip) {}

TroopScrollViewLayer& TroopBuildingController::addGrid(const std::string& cellLayout) {
    Node& holder = widget("panel_troops");

    return holder.add<TroopScrollViewLayer>(TroopScrollViewLayer::Options{
        .size = holder.size(),
        .cellLayout = cellLayout,
        .callback = [this](int kind) { openKind(kind); },
        .moreinfocallback = [this] { openBuildingInfo(buildingID()); },
    });
}

}  // namespace lantern
