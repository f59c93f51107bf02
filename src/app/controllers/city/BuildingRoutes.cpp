/*
 * Registers the plain screen for buildings and the screen for building on a plot, each made from
 * the route that opens it.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/BuildingBuildViewController.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/city/PlainBuildingController.h"

namespace lantern {

void addBuildingRoutes(ScreenRegistry& registry) {
    registry.add<BuildingBaseRoute, PlainBuildingController>();
    registry.add<BuildingBuildRoute, BuildingBuildViewController>();
}

}  // namespace lantern
