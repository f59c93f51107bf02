#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/views/player/ChangeNameWindow.h"
#include "app/views/player/GainCell.h"

namespace lantern {

void addPlayerRoutes(ScreenRegistry& registry) {
    registry.add<ChangeNameRoute>(
        [](const ChangeNameRoute& route) { return make<ChangeNameWindow>(route.changeobj); });
    registry.add<TroopGainsRoute>([](const TroopGainsRoute& route) {
        const auto gains = make<GainCell>(route.width, route.troopID);
        return gains->isEmpty() ? nullptr : gains;
    });
}

}  // namespace lantern
