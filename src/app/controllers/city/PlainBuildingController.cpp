#include "app/controllers/city/PlainBuildingController.h"

#include "app/config/general/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/views/city/buildingPortrait.h"

namespace lantern {

PlainBuildingController::PlainBuildingController(IdPair building)
    : BuildingBaseController(building, "building_plain.json") {
    label("lab_details").setText(lookup<DescriptionLT>().GetMoreInfo(building.ObjectID));
    onClick(button("button_more"), [building] {
        openScreen(BuildingInfoRoute{building.ObjectID, building.PrivateID});
    });
}

void PlainBuildingController::refreshView() {
    BuildingBaseController::refreshView();
    image("img_model").setImage(buildingPicture(buildingID().ObjectID, buildingLevel()));
}

}  // namespace lantern
