/*
 * Ties the barracks, wall and hospital routes to their screens. The building kind is a template
 * argument of the route, so each kind has a route type of its own to register under.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/troop/BarrackViewController.h"
#include "app/controllers/troop/CityWallController.h"
#include "app/controllers/troop/HospitalViewController.h"

namespace lantern {

void addTroopRoutes(ScreenRegistry& registry) {
    registry.add<BuildingRoute<Build_Cate::Build_Barrack>, BarrackViewController>();
    registry.add<BuildingRoute<Build_Cate::Build_Wall>, CityWallController>();
    registry.add<BuildingRoute<Build_Cate::Build_Hospital>, HospitalViewController>();
}

}  // namespace lantern
