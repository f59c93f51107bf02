/*
 * Pairs the types of resource buildings with their screens, so that a building's route leads to
 * the matching controller. The pairing has to be read from the entries, since the names on the two
 * sides can differ: Build_Villa opens SilverHomeViewController and Build_Loggingfield opens
 * WoodHomeViewController.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/resource/FarmViewController.h"
#include "app/controllers/resource/GoldOreViewController.h"
#include "app/controllers/resource/MineHomeViewController.h"
#include "app/controllers/resource/SilverHomeViewController.h"
#include "app/controllers/resource/StoneHomeViewController.h"
#include "app/controllers/resource/StoreHouseViewController.h"
#include "app/controllers/resource/WoodHomeViewController.h"

namespace lantern {

void addResourceRoutes(ScreenRegistry& registry) {
    registry.add<BuildingRoute<Build_Cate::Build_Farm>, FarmViewController>();
    registry.add<BuildingRoute<Build_Cate::Build_Loggingfield>, WoodHomeViewController>();
    registry.add<BuildingRoute<Build_Cate::Build_Quarry>, StoneHomeViewController>();
    registry.add<BuildingRoute<Build_Cate::Build_Ore>, MineHomeViewController>();
    registry.add<BuildingRoute<Build_Cate::Build_Villa>, SilverHomeViewController>();
    // The mine has a controller of its own because its gold is collected on the screen, with a
    // minimum and a limit.
    registry.add<BuildingRoute<Build_Cate::Build_Gold>, GoldOreViewController>();
    registry.add<BuildingRoute<Build_Cate::Build_Storehouse>, StoreHouseViewController>();
}

}  // namespace lantern
