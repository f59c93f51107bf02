/*
 * Lists the current city's captives, with a last row that leads to the building's own information.
 * The rows are built once in the constructor and again from the city's data at each prison event;
 * the event serves only as a signal.
 */
#include "app/controllers/hero/PrisonViewController.h"

#include "app/controllers/city/buildingJumps.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/hero/PrisonCellLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

/// The foot of the list, which leads to the prison's levels.
class PrisonFoot : public LayoutView {
public:
    // The id is copied into the handler, which runs long after the constructor's argument is gone.
    explicit PrisonFoot(IdPair prison) : LayoutView("jian_yu_anniu.json") {
        onClick(button("btn_more"), [prison] { openBuildingInfo(prison); });
    }
};

}  // namespace

PrisonViewController::PrisonViewController(IdPair prison)
    : BuildingBaseController(prison, "jian_yu_lie_biao.json") {
    setTitle(i18n("prison_title"));
    setbtnDeconstructBright();
    showPrisoners();
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_prison_data&) { showPrisoners(); });
}

// Rebuilds the whole list, so the old rows go first or they would appear twice. The foot is added
// last and in every case: two captives give three rows, and no city or no captives gives the foot
// alone.
void PrisonViewController::showPrisoners() {
    UIListView& rows = list("list_prisoners");
    rows.removeAllItems();
    if (const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem()) {
        for (const Prisoner& prisoner : city->GetPrisonData().prisonData)
            rows.addRow<PrisonCellLayer>(prisoner);
    }
    rows.addRow<PrisonFoot>(buildingID());
}

}  // namespace lantern
