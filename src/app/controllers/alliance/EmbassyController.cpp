/*
 * Shows what the embassy of one city holds: a count against its capacity, and one row for each
 * entry in the city's record. Loading attaches the listener, asks for the list and draws at once
 * from the record already held, if there is one. Each change for that city then redraws both
 * parts.
 */
#include "app/controllers/alliance/EmbassyController.h"

#include "app/config/buildingdata/BuildLT.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/EmbassyMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/alliance/EmbassyCellLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {

EmbassyController::EmbassyController(IdPair building)
    : BuildingBaseController(building, "da_shi_guan.json"),
      cityID_(sharedMgr<CityMgr>().GetCurrentCityID()) {}

void EmbassyController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    setName("EmbassyController");
    listen(sharedMgr<EmbassyMgr>(), [this](const EmbassyEvent& event) {
        if (event.type != OperateType::CHANGE || event.cityid != cityID_) return;
        showCapacity();
        addItemCell();
    });
    sharedMgr<EmbassyMgr>().RequestEmbassyList();
    showCapacity();
    addItemCell();
}

void EmbassyController::refreshView() {
    BuildingBaseController::refreshView();
    // The capacity is looked up by building level, so it is drawn again with the building's own
    // data.
    showCapacity();
}

/// Before the first record the count is 0, against the room that the building has.
void EmbassyController::showCapacity() {
    const EmbassyRecord* record = sharedMgr<EmbassyMgr>().GetEmbassyData(cityID_);
    const Amount room = lookup<BuildLT>().GetMarchSize(buildingID().ObjectID, buildingLevel());
    label("lab_capacity")
        .setText(
            i18n("embassy_capacity", {{"count", groupedText(static_cast<double>(record ? record->count : 0))},
                                      {"maxCount", groupedText(static_cast<double>(room))}}));
}

void EmbassyController::addItemCell() {
    UIListView& rows = list("list_embassy");
    rows.removeAllItems();
    if (const EmbassyRecord* record = sharedMgr<EmbassyMgr>().GetEmbassyData(cityID_)) {
        int index = 0;
        for (const auto& entry : record->embassyDetailList)
            rows.addRow<EmbassyCellLayer>(++index, entry);
    }
    // Added after the entries on every rebuild, so the button stays the last row and is there even
    // without a record.
    auto& more = rows.addRow<LayoutView>("anniu.json");
    onClick(more.button("btn_moreinfo"), [building = buildingID()] { openBuildingInfo(building); });
}

}  // namespace lantern
