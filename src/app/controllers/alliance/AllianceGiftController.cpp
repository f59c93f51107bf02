/*
 * Shows the alliance's gift level on a loading bar and one row for each gift the manager holds. An
 * alliance event rewrites the bar, and a gift list event rebuilds the rows. Both parts are also
 * drawn once at opening from what is already held.
 */
#include "app/controllers/alliance/AllianceGiftController.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/alliance/AllianceLT.h"
#include "app/config/alliance/AllianceRules.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/views/LoadingBar/LoadingBarWithTip.h"
#include "app/views/alliance/AllianceGiftCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {

void AllianceGiftController::viewDidLoad() {
    setName("AllianceGiftController");
    setTitle(i18n("alliance_gift"));
    Node& holder = widget("panel_loadingbar");
    // The bar must exist before refreshGiftInfo(), which writes to bar_ unchecked.
    bar_ = &addCentered(
        holder, make<LoadingBarWithTip>(LoadingBarWithTip::Options{.size = Size{holder.size().width, 40}}));
    refreshGiftInfo();
    refreshListView();
    listen(sharedMgr<AllianceBaseMgr>(), [this](const AllianceEvent&) { refreshGiftInfo(); });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_refresh_alliance_giftlist&) { refreshListView(); });
}

void AllianceGiftController::refreshGiftInfo() {
    const AllianceRecord* alliance = sharedMgr<AllianceBaseMgr>().GetAllianceInfo();
    if (!alliance) return;
    const auto& gifts = lookup<AllianceLT>();
    // A level above the table's highest is shown as the highest: level 12 with a maximum of 10
    // reads the count and the experience for 10.
    const int level = std::min(alliance->info.giftlevel(), gifts.GetMaxGiftLevel());
    bar_->setTipText(
        i18n("alliance_gift_level_count", {{"level", level}, {"count", gifts.GetGiftCount(level)}}));
    const std::optional<std::int64_t> need = gifts.GetEXP(level);
    // The tip text has been written by now; only the bar keeps its former state. The test also
    // keeps a need of zero out of the percentage.
    if (!need || *need <= 0) return;
    const std::int64_t exp = alliance->info.giftexp();
    bar_->refreshView(AllianceExtLogic::floorPercent(exp, *need), fmt::format("{}/{}", exp, *need));
}

void AllianceGiftController::refreshListView() {
    UIListView& rows = list("list_gifts");
    rows.removeAllItems();
    for (const AllianceGift& gift : sharedMgr<AllianceExtMgr>().GetAllianceGiftList())
        rows.addRow<AllianceGiftCell>(gift);
    // The description closes the list, and stands alone when there are no gifts.
    rows.addRow<LayoutView>("li_wu_desc.json");
}

}  // namespace lantern
