/*
 * Links the goblin shop's building route to its hub screen and the bonus route to the daily bonus,
 * so that callers can open either by its route.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/goblin/BonusController.h"
#include "app/controllers/goblin/GoblinShopController.h"
#include "app/controllers/recharge/RechargeScreens.h"

namespace lantern {

void addGoblinRoutes(ScreenRegistry& registry) {
    registry.add<BuildingRoute<Build_Cate::Build_GoblinShop>, GoblinShopController>();
    registry.add<BonusRoute, BonusController>();
}

}  // namespace lantern
