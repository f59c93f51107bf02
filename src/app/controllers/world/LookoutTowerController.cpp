/*
 * Sets up the watchtower screen on top of the common building screen, whose viewDidLoad runs
 * first. Its lists come from the same SiteListsView that CollectViewController uses, and a button
 * opens the building's information by its ID.
 */
#include "app/controllers/world/LookoutTowerController.h"

#include "app/controllers/city/buildingJumps.h"
#include "app/util/view/input.h"
#include "app/views/world/SiteListsView.h"

namespace lantern {

LookoutTowerController::LookoutTowerController(IdPair building)
    : BuildingBaseController(building, "liao_wang_ta.json") {}

void LookoutTowerController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    setName("LookoutTowerController");
    setbtnDeconstructBright();
    add<SiteListsView>(*this);
    onClick(button("btn_more_info"), [building = buildingID()] { openBuildingInfo(building); });
}

}  // namespace lantern
