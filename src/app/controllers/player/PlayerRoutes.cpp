#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/views/player/ChangeNameWindow.h"

namespace lantern {

void addPlayerRoutes(ScreenRegistry& registry) {
    registry.add<ChangeNameRoute>(
        [](const ChangeNameRoute& route) { return make<ChangeNameWindow>(route.changeobj); });
}

}  // namespace lantern
