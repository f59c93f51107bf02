/*
 * Fills the shared alliance menu layout with one row per rank, from member up to president.
 */
#include "app/controllers/alliance/AlianceRightController.h"

#include "app/constant/AllianceDefine.h"
#include "app/util/rules/i18n.h"
#include "app/views/alliance/AllianceRightCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {

void AlianceRightController::viewDidLoad() {
    setTitle(i18n("alliance_right_3"));
    Node& room = widget("panel_content");
    // The layout has no list of its own here, so one is added that covers the whole panel.
    auto& rows = room.add<UIListView>(Rect(room.size()));
    rows.setItemGap(8);
    for (const int position :
         {AORG_APOS_MEMBER, AORG_APOS_ELITE, AORG_APOS_VICEPRESIDENT, AORG_APOS_PRESIDENT})
        rows.addRow<AllianceRightCell>(position);
}

}  // namespace lantern
