/*
 * Requests the offers and rebuilds the window on each recharge event. `updateRecharge` draws the
 * level, the standing theme's texts and then the offers, each as a head row, some reward rows and
 * a foot row. Nothing but the bar is kept between events, so the manager's list is the only
 * source.
 */
#include "app/views/recharge/RechargeWin.h"

#include <algorithm>

#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/views/LoadingBar/LoadingBarVip.h"
#include "app/views/recharge/RechargeCellBottomLayer.h"
#include "app/views/recharge/RechargeCellCenterLayer.h"
#include "app/views/recharge/RechargeCellTopLayer.h"
#include "app/views/recharge/offerLooks.h"
#include "framework/ui/UIListView.h"

namespace lantern {

RechargeWin::RechargeWin()
    : WindowBase({.title = i18n("recharge_title"), .layout = "jiao_qian_jie_mian.json"}) {
    Node& room = widget("panel_bar");
    bar_ = &addCentered(room, make<LoadingBarVip>());
    bar_->setLBSize(room.size());
    // Listening starts before the request, so that even an immediate answer is heard.
    listen(sharedMgr<RechargeMgr>(), [this](const RechargeEvent&) { updateRecharge(); });
    sharedMgr<RechargeMgr>().ReqRechargeList();
}

void RechargeWin::updateRecharge() {
    showLevel();
    const int theme = RechargeMgr::GetActivityID();
    label("bmlab_title").setText(objectName(theme));
    label("lab_content").setText(objectDescription(theme));
    showOffers();
}

void RechargeWin::showLevel() {
    label("lab_lv").setText(i18n("recharge_lv", {{"lv", sharedMgr<RechargeMgr>().GetRechargeLv()}}));
    const PatronProgress ladder = patronProgress();
    label("lab_needgold").setText(ladder.missing);
    bar_->refreshView(ladder.percent, ladder.points);
}

void RechargeWin::showOffers() {
    UIListView& rows = list("listview");
    // Without this, each event would add the offers again below the old rows.
    rows.removeAllItems();
    for (const RechargeOffer& offer : sharedMgr<RechargeMgr>().GetRechargeList()) {
        rows.addRow<RechargeCellTopLayer>(offer);
        // An offer of five rewards gets three rows here, and the foot's button leads to the rest.
        // An offer of two gets two.
        const int shown = std::min(offer.data.other_size(), RechargeCellBottomLayer::ShownRewards);
        for (int index = 0; index < shown; ++index)
            rows.addRow<RechargeCellCenterLayer>(offer.data.other(index).key(),
                                                 offer.data.other(index).value());
        // Reached only when a purchase was started, so a sold-out offer leaves the window open.
        rows.addRow<RechargeCellBottomLayer>(offer).addCallBack([this] { closeWindow(); });
    }
}

}  // namespace lantern
