/*
 * Registers the recharge screens, some by class alone and the others by functions that turn a
 * route's values into a row or a window. Offers travel as ids and are looked up when the route is
 * opened, so no route holds a copy that could grow old.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/FirstPayLayer.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/views/recharge/FirstPayCell.h"
#include "app/views/recharge/RechargeCell.h"
#include "app/views/recharge/RechargeCellCenterLayer.h"
#include "app/views/recharge/RechargeWin.h"
#include "app/views/recharge/offerLooks.h"

namespace lantern {
namespace {

NodePtr offerRow(const FirstPayCellRoute& route) {
    const auto offer = findOffer(route.offerID);
    // The id may no longer match an offer; then no row is made, and offerWindow likewise makes no
    // window.
    if (!offer) return nullptr;
    auto row = make<FirstPayCell>();
    row->setName("first_pay_cell");
    row->setData(*offer);
    return row;
}

NodePtr offerWindow(const RechargeCellRoute& route) {
    const auto offer = findOffer(route.offerID);
    return offer ? make<RechargeCell>(*offer, route.openedByMainScreen) : nullptr;
}

}  // namespace

void addRechargeRoutes(ScreenRegistry& registry) {
    registry.add<FirstPayRoute, FirstPayLayer>();
    registry.add<FirstPayCellRoute>(offerRow);
    registry.add<RechargeCellRoute>(offerWindow);
    registry.add<RechargeWinRoute, RechargeWin>();
    registry.add<RewardRowRoute>([](const RewardRowRoute& route) {
        return make<RechargeCellCenterLayer>(route.objectID, route.count);
    });
}

}  // namespace lantern
