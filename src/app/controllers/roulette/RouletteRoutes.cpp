/*
 * Ties RouletteRoute to RouletteController, so a request for that route brings up the wheel.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/roulette/RouletteController.h"
#include "app/controllers/roulette/RouletteScreens.h"

namespace lantern {

void addRouletteRoutes(ScreenRegistry& registry) {
    registry.add<RouletteRoute, RouletteController>();
}

}  // namespace lantern
