/*
 * Ties the world's route types to what answers them. Routes registered with `add` produce a view
 * or controller, while those with `addAction` run a function that opens something itself.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/world/ArmyListController.h"
#include "app/controllers/world/CollectViewController.h"
#include "app/controllers/world/LookoutTowerController.h"
#include "app/controllers/world/PalaceOfWarController.h"
#include "app/controllers/world/SupportController.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/util/view/scene.h"
#include "app/views/world/AllianceDeclareWindow.h"
#include "app/views/world/DispatchLayer.h"
#include "app/views/world/MapLayer.h"
#include "app/views/world/WorldHeaderLayer.h"
#include "app/views/world/WorldPositionLayer.h"

namespace lantern {

void addWorldRoutes(ScreenRegistry& registry) {
    registry.add<MapLayerRoute>([](const MapLayerRoute& route) { return make<MapLayer>(route.tilePos); });
    registry.add<WorldHeaderRoute, WorldHeaderLayer>();
    registry.add<WorldPositionRoute, WorldPositionLayer>();
    registry.add<ArmyListRoute, ArmyListController>();
    registry.add<CollectViewRoute, CollectViewController>();
    registry.add<BuildingRoute<Build_Cate::Build_Watchtower>, LookoutTowerController>();
    registry.add<BuildingRoute<Build_Cate::Build_WarHalls>, PalaceOfWarController>();
    // Only the city is filled in, so the kind stays BattleQueue_Help by default, the room is not
    // capped by a maxCount, and no screens are popped first.
    registry.addAction<SupportRoute>(
        [](const SupportRoute& route) { SupportController::Show({.targetCity = route.targetCity}); });
    registry.addAction<AllianceDeclareRoute>([](const AllianceDeclareRoute& route) {
        // A route without a block opens nothing, so the window is made only with a block to
        // declare against.
        if (route.block)
            addWidgetToCurWindow(make<AllianceDeclareWindow>(route.block), DrawOrder::windowOverWindow);
    });
    registry.addAction<DispatchRoute>([](const DispatchRoute& route) {
        // Drawn at the plain window order, whereas the declare window above uses windowOverWindow.
        addWidgetToCurWindow(make<DispatchLayer>(route.march), DrawOrder::window);
    });
}

}  // namespace lantern
