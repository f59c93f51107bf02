#include "app/controllers/recharge/FirstPayLayer.h"

#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/views/recharge/FirstPay.h"

namespace lantern {

void FirstPayLayer::viewDidLoad() {
    setTitle(i18n("recharge_title"));
    addCentered(widget("panel_head"), make<FirstPay>());
    offers_.bind(recycler("list_offers"));
    offers_.show(sharedMgr<RechargeMgr>().GetRechargeList());
    listen(sharedMgr<RechargeMgr>(),
           [this](const RechargeEvent&) { offers_.update(sharedMgr<RechargeMgr>().GetRechargeList()); });
}

}  // namespace lantern
