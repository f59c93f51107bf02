/*
 * Registers the two VIP screens. The detail route carries a level, so it needs a factory that
 * hands the level to the constructor; the main screen takes no arguments.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/vip/VIPController.h"
#include "app/controllers/vip/VIPLVDetailController.h"
#include "app/controllers/vip/VipScreens.h"

namespace lantern {

void addVipRoutes(ScreenRegistry& registry) {
    registry.add<VIPRoute, VIPController>();
    registry.add<VIPLVDetailRoute>(
        [](const VIPLVDetailRoute& route) { return make<VIPLVDetailController>(route.level); });
}

}  // namespace lantern
