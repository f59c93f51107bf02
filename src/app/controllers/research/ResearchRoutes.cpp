/*
 * Ties each research route to the controller that shows it. The academy is entered under the route
 * of its building type, whereas each fixed tree has a route of its own.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/research/AcademyViewController.h"
#include "app/controllers/research/AedilesTechViewController.h"
#include "app/controllers/research/CombatTechViewController.h"
#include "app/controllers/research/CommanderTechViewController.h"
#include "app/controllers/research/EconomicsTechViewController.h"
#include "app/controllers/research/ResearchScreens.h"
#include "app/controllers/research/VindicatorTechViewController.h"
#include "app/controllers/research/WallTrapsTechViewController.h"

namespace lantern {

void addResearchRoutes(ScreenRegistry& registry) {
    registry.add<BuildingRoute<Build_Cate::Build_Institute>, AcademyViewController>();
    // These three routes carry no data, and their controllers are built without arguments.
    registry.add<CombatTechRoute, CombatTechViewController>();
    registry.add<WallTrapsTechRoute, WallTrapsTechViewController>();
    registry.add<EconomicsTechRoute, EconomicsTechViewController>();
    // The hero routes derive from IdPair, which matches the one argument that these three
    // constructors take. A route without the pair could not supply the hero.
    registry.add<CommanderTechRoute, CommanderTechViewController>();
    registry.add<AedilesTechRoute, AedilesTechViewController>();
    registry.add<VindicatorTechRoute, VindicatorTechViewController>();
}

}  // namespace lantern
