/*
 * Shows either the alliance's rallies or the battles declared on it, and keeps the counts on both
 * tabs current. type_ is the shared state, 1 for the left tab and 2 for the right: the tab
 * listener sets it, and rebuild uses it to pick the list and the empty text and passes it to each
 * row. A tab change and an event_declaredata_back event both end in a full rebuild.
 */
#include "app/controllers/world/PalaceOfWarController.h"

#include "app/controllers/city/buildingJumps.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/emptyLines.h"
#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"
#include "app/views/world/PalaceOfWarCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {
void PalaceOfWarController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    setName("PalaceOfWarController");
    auto& tabs = addCentered(widget("panel_tabs"), make<TabBarTwoBtnLayer>());
    // rebuild finds the tabs by this name; without it the counts would not be set.
    tabs.setName("war_tabs");
    tabs.setTitle({.title1 = i18n("war_atk"), .title2 = i18n("war_def"), .listener = [this](int tag) {
                       type_ = tag == TabBarTwoBtnLayer::leftTag ? 1 : 2;
                       rebuild();
                   }});
    listen(gViewEvent(), [this](const ViewEventEnum::event_declaredata_back&) { rebuild(); });
    onClick(button("btn_more_info"), [building = buildingID()] { openBuildingInfo(building); });
    // The listener is in place before the request, so the answer cannot slip past it. The rebuild
    // that follows shows what is already at hand.
    sharedMgr<AllianceExtMgr>().AllianceDeclareBattleData();
    rebuild();
}

void PalaceOfWarController::rebuild() {
    auto* tabs = find<TabBarTwoBtnLayer>("war_tabs");
    if (tabs) {
        // Both counts are set whichever tab is open, since new data may change the hidden list as
        // well.
        tabs->setNoticeLeft(static_cast<int>(AllianceExtLogic::GetDeclareList().size()));
        tabs->setNoticeRight(static_cast<int>(AllianceExtLogic::GetBeDeclareList().size()));
    }
    UIListView& rows = list("list_rallies");
    rows.removeAllItems();
    sayWhenEmpty(rows, i18n(type_ == 1 ? "war_atk_empty" : "war_def_empty"));
    for (const DeclareBattleRecord& rally :
         type_ == 1 ? AllianceExtLogic::GetDeclareList() : AllianceExtLogic::GetBeDeclareList())
        rows.addRow<PalaceOfWarCell>(type_, rally);
}

}  // namespace lantern
