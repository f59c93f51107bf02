/*
 * Fills a building screen from its type: the text and the info button once, in the constructor,
 * and the picture on each refresh, because it depends on the level.
 */
#include "app/controllers/city/PlainBuildingController.h"

#include "app/config/general/DescriptionLT.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/models/ModuleMgr.h"
#include "app/views/city/buildingPortrait.h"

namespace lantern {

PlainBuildingController::PlainBuildingController(IdPair building)
    : BuildingBaseController(building, "building_plain.json") {
    label("lab_details").setText(lookup<DescriptionLT>().GetMoreInfo(building.ObjectID));
    onClick(button("button_more"), [building] { openBuildingInfo(building); });
}

void PlainBuildingController::refreshView() {
    // The shared part is refreshed first, then the picture for the current level.
    BuildingBaseController::refreshView();
    image("img_model").setImage(buildingPicture(buildingID().ObjectID, buildingLevel()));
}

}  // namespace lantern
