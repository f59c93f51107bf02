/*
 * Registers the market under its building type, and the sending of resources as an action, because
 * Show() has to test the distance before a controller is built.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/resource/MarketController.h"
#include "app/controllers/resource/MarketHelpController.h"
#include "app/controllers/resource/ResourceScreens.h"

namespace lantern {

void addMarketRoutes(ScreenRegistry& registry) {
    registry.add<BuildingRoute<Build_Cate::Build_Market>, MarketController>();
    registry.addAction<MarketHelpRoute>(
        [](const MarketHelpRoute& route) { MarketHelpController::Show({.targetCity = route.targetCity}); });
}

}  // namespace lantern
