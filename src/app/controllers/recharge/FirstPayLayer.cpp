/*
 * Shows the first-pay pack above a recycled list of offers, and gives the list fresh ids at each
 * event of the recharge manager.
 */
#include "app/controllers/recharge/FirstPayLayer.h"

#include <vector>

#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/views/recharge/FirstPay.h"

namespace lantern {
namespace {

// The ids keep the manager's order, and with it the order of the rows; without offers the result
// is empty.
std::vector<int> offerIDs() {
    const auto& offers = sharedMgr<RechargeMgr>().GetRechargeList();
    std::vector<int> ids;
    ids.reserve(offers.size());
    for (const RechargeOffer& offer : offers)
        ids.push_back(offer.data.id());
    return ids;
}

}  // namespace

void FirstPayLayer::viewDidLoad() {
    setTitle(i18n("recharge_title"));
    addCentered(widget("panel_head"), make<FirstPay>());
    offers_.bind(recycler("list_offers"));
    offers_.show(offerIDs());
    listen(sharedMgr<RechargeMgr>(), [this](const RechargeEvent&) { offers_.update(offerIDs()); });
}

}  // namespace lantern
