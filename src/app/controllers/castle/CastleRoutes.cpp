/*
 * Ties the route of the castle's building type to its own screen, so that opening that route makes
 * a `MainBuildViewController`.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/castle/MainBuildViewController.h"
#include "app/controllers/city/CityScreens.h"

namespace lantern {

void addCastleRoutes(ScreenRegistry& registry) {
    registry.add<BuildingRoute<Build_Cate::Build_Castle>, MainBuildViewController>();
}

}  // namespace lantern
