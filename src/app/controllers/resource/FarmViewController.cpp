/*
 * Joins the farm's layout to the shared resource screen. The information, food and help buttons
 * are wired once, at construction, while each refresh reads the farm's figures again and rewrites
 * four labels.
 */
#include "app/controllers/resource/FarmViewController.h"

#include "app/constant/objectCateID.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/util/rules/i18n.h"
#include "app/views/WindowView/WindowWithALabel.h"

namespace lantern {

FarmViewController::FarmViewController(IdPair farm) : ResourceScreenBase(farm, "nongchang.json") {
    offerMoreInfo();
    offerResource("btn_getfood", objectCateID::FOOD);
    onClick(button("btn_help"),
            [] { openWindow<WindowWithALabel>(i18n("farm_help_title"), i18n("farm_help_desc")); });
}

void FarmViewController::refreshView() {
    ResourceScreenBase::refreshView();
    // One reading supplies the four labels, so the farm's own output and the city's totals belong
    // to the same moment.
    const BuildingLogic::FarmInfo income = BuildingLogic::GetFarmInfo(buildingID());
    showAmount("lab_hourlyincome", income.OutPut);
    showAmount("lab_overallhourlyincome", income.TotalOutPut);
    showAmount("lab_totalhourlyupkeep", income.UpKeep);
    showAmount("lab_cityfoodcapacity", income.Capacity);
}

}  // namespace lantern
