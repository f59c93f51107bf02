/*
 * Ties each route of the event screens to the code that makes its screen, so that callers can open
 * one by its route without including its class.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/activity/ActivityAllianceController.h"
#include "app/controllers/activity/ActivityPersonalController.h"
#include "app/controllers/activity/ActivityScreens.h"
#include "app/controllers/activity/ActivityViewController.h"
#include "app/views/activity/LVGiftLayer.h"

namespace lantern {

// The event list takes no arguments, so its type is enough; the others need a lambda to pass the
// route's fields on.
void addActivityRoutes(ScreenRegistry& registry) {
    registry.add<ActivityViewRoute, ActivityViewController>();
    registry.add<ActivityPersonalRoute>(
        [](const ActivityPersonalRoute& route) { return make<ActivityPersonalController>(route.sign); });
    registry.add<ActivityAllianceRoute>(
        [](const ActivityAllianceRoute& route) { return make<ActivityAllianceController>(route.sign); });
    registry.add<LVGiftRoute>(
        [](const LVGiftRoute& route) { return make<LVGiftLayer>(route.castle, route.size); });
}

}  // namespace lantern
