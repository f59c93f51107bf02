/*
 * Wires two buttons at construction and rewrites three amounts at each refresh. The names of the
 * labels are fixed here, so a layout passed in is expected to use them.
 */
#include "app/controllers/resource/ResourceHomeController.h"

#include "app/logic/city/BuildingLogic.h"

namespace lantern {

ResourceHomeController::ResourceHomeController(IdPair building, std::string_view layoutFile, int resourceID)
    : ResourceScreenBase(building, layoutFile) {
    offerMoreInfo();
    offerResource("btn_getresources", resourceID);
}

void ResourceHomeController::refreshView() {
    ResourceScreenBase::refreshView();
    // GetFarmInfo() serves these buildings as well as farms.
    const BuildingLogic::FarmInfo income = BuildingLogic::GetFarmInfo(buildingID());
    showAmount("lab_hourlyincome_num", income.OutPut);
    showAmount("lab_overallhourlyincome_num", income.TotalOutPut);
    showAmount("lab_cityorecapacity_num", income.Capacity);
}

}  // namespace lantern
