/*
 * Binds the three information routes to one window class, MoreInformation, by turning the ids in a
 * route into a title and the data that MoreInfoLogic gathers for it.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/logic/info/MoreInfoLogic.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/views/info/MoreInformation.h"

namespace lantern {

void addInfoRoutes(ScreenRegistry& registry) {
    registry.add<BuildingInfoRoute>([](const BuildingInfoRoute& route) {
        const MoreInfoData info = MoreInfoLogic::GetMoreInfo(route.ObjectID, route.PrivateID);
        // The first entry alone decides the size: with table rows in it the window is Large,
        // otherwise MostSmall. The other two routes pass no size and take the window's default.
        const bool hasTable = !info.front().tbData.empty();
        return make<MoreInformation>(objectName(route.ObjectID), info,
                                     hasTable ? WindowType::Large : WindowType::MostSmall);
    });
    registry.add<TechnologyInfoRoute>([](const TechnologyInfoRoute& route) {
        return make<MoreInformation>(objectName(route.ObjectID),
                                     MoreInfoLogic::GetTechnologyMoreInfo(route.ObjectID));
    });
    registry.add<HeroInfoRoute>([](const HeroInfoRoute& route) {
        return make<MoreInformation>(i18n("hero_property"),
                                     MoreInfoLogic::GetHeroMoreInfo(route.hero, route.playerID));
    });
}

}  // namespace lantern
