/*
 * Shows the armies that WorldMapMgr lists, or a tip when there are none. refreshList runs once on
 * load and again for each map data event; it clears the rows first, so repeated runs do not pile
 * up duplicates.
 */
#include "app/controllers/world/ArmyListController.h"

#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/world/WorldEvents.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/world/ArmyListCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {

void ArmyListController::viewDidLoad() {
    setName("ArmyListController");
    setTitle(i18n("title_army_list"));
    listen(gViewEvent(), [this](const ViewEventEnum::event_worldmap_data&) { refreshList(); });
    refreshList();
}

void ArmyListController::refreshList() {
    UIListView& rows = list("list_armies");
    rows.removeAllItems();
    // One copy of the result serves both the rows and the tip, so the two agree.
    const auto armies = sharedMgr<WorldMapMgr>().GetArmyList();
    for (const ArmyListEntry& army : armies)
        rows.addRow<ArmyListCell>(army, nullptr);
    label("lab_tip").setVisible(armies.empty());
}

}  // namespace lantern
