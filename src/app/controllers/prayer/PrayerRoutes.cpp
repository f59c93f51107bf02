/*
 * Registers the prayer site's screen by its class alone, and its two windows through lambdas that
 * pass the route's callback or shares to the constructor.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/prayer/PrayController.h"
#include "app/controllers/prayer/PrayerScreens.h"
#include "app/views/prayer/PrayWindows.h"

namespace lantern {

void addPrayerRoutes(ScreenRegistry& registry) {
    registry.add<PrayRoute, PrayController>();
    registry.add<PrayHeroPickerRoute>(
        [](const PrayHeroPickerRoute& route) { return make<PrayHeroSelectLayer>(route.picked); });
    registry.add<GiftSharesRoute>(
        [](const GiftSharesRoute& route) { return make<PrayGetRewardLayer>(route.shares); });
}

}  // namespace lantern
