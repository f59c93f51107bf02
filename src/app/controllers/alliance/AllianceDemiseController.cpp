/*
 * Lists the alliance's members except the player, below a row of tips, and builds the list anew at
 * each member list event. When the members are not held yet, showMembers() asks for them, and the
 * event runs it again.
 */
#include "app/controllers/alliance/AllianceDemiseController.h"

#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/alliance/DemiseCell.h"
#include "engine/Label.h"
#include "framework/ui/UIListView.h"

namespace lantern {

namespace {

class DemiseTips : public LayoutView {
public:
    DemiseTips() : LayoutView("liao_wang_ta_biaoti.json") {
        label("lab_title").setText(i18n("alliance_demise_tips"));
    }
};

}  // namespace

void AllianceDemiseController::viewDidLoad() {
    setTitle(i18n("alliance_right_9"));
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_alliancemember_list&) { showMembers(); });
    showMembers();
}

void AllianceDemiseController::showMembers() {
    UIListView& rows = list("list_members");
    rows.removeAllItems();
    rows.addRow<DemiseTips>();
    AllianceBaseMgr& alliances = sharedMgr<AllianceBaseMgr>();
    const AllianceRecord* alliance = alliances.GetAllianceInfo();
    // Until the members come, the tips are the only row. A list that is held but empty asks for
    // nothing, so it can't start a round of requests.
    if (!alliance || !alliance->memberlist) return alliances.ReqAllianceMemberList();
    const int me = sharedMgr<PlayerMgr>().GetPlayerid();
    for (const AllianceMember& member : *alliance->memberlist)
        if (member->pid() != me) rows.addRow<DemiseCell>(member);
}

}  // namespace lantern
