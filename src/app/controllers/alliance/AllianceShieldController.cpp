/*
 * Turns the player IDs in the own alliance's block list into rows of a recycled list. It draws
 * once from the record at load and again at each blacklist event.
 */
#include "app/controllers/alliance/AllianceShieldController.h"

#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/emptyLines.h"
#include "framework/ui/UIListViewEx.h"

namespace lantern {

void AllianceShieldController::viewDidLoad() {
    setTitle(i18n("alliance_right_2"));
    rows_.bind(recycler("list_players"));
    sayWhenEmpty(recycler("list_players"), i18n("alliance_block_empty"));
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_add_blacklist_success&) { refreshAllianceInfo(); });
    refreshAllianceInfo();
}

void AllianceShieldController::refreshAllianceInfo() {
    std::vector<AllianceApplicationCell::Data> rows;
    const AllianceRecord* alliance = sharedMgr<AllianceBaseMgr>().GetAllianceInfo();
    // A missing record and a missing list both give zero rows, and these are still handed to show,
    // so that rows of an earlier list do not stay.
    if (alliance && alliance->blacklist)
        for (const int pid : *alliance->blacklist)
            rows.push_back({.type = AllianceApplicationCell::AllianceBlock, .pid = pid});
    rows_.show(std::move(rows));
}

}  // namespace lantern
