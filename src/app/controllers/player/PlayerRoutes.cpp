#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/views/player/ChangeNameWindow.h"
#include "app/views/player/GainCell.h"
#include "app/views/player/PlayerInfoWindow.h"

namespace lantern {

void addPlayerRoutes(ScreenRegistry& registry) {
    registry.add<ChangeNameRoute>(
        [](const ChangeNameRoute& route) { return make<ChangeNameWindow>(route.changeobj); });
    registry.add<PlayerInfoWindowRoute>([](const PlayerInfoWindowRoute& route) {
        return make<PlayerInfoWindow>(route.oplayerID, route.oplayeName);
    });
    registry.add<TroopGainsRoute>([](const TroopGainsRoute& route) {
        const auto gains = make<GainCell>(route.width, route.troopID);
        return gains->isEmpty() ? nullptr : gains;
    });
}

}  // namespace lantern
