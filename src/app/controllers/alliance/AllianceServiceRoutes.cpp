/*
 * Registers the screens for alliance services such as help, gifts, the shop and rallies. Most
 * routes name just a screen type; two use a lambda because their controllers take values from the
 * route.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AlianceStaAndPropertyController.h"
#include "app/controllers/alliance/AllianceBattleInfoController.h"
#include "app/controllers/alliance/AllianceGiftController.h"
#include "app/controllers/alliance/AllianceHelpController.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/alliance/AllianceShopListController.h"
#include "app/controllers/alliance/AllianceSupportController.h"
#include "app/controllers/alliance/EmbassyController.h"
#include "app/controllers/city/CityScreens.h"
#include "app/views/alliance/AllianceHelpButton.h"
#include "app/views/alliance/AllianceMemGiftPopWin.h"

namespace lantern {

void addAllianceServiceRoutes(ScreenRegistry& registry) {
    registry.add<AllianceHelpRoute, AllianceHelpController>();
    registry.add<AllianceHelpButtonRoute, AllianceHelpButton>();
    registry.add<AllianceGiftRoute, AllianceGiftController>();
    registry.add<AllianceMemGiftPopRoute, AllianceMemGiftPopWin>();
    // The id is passed on as an optional, so an absent one reaches the controller as such.
    registry.add<AlianceStaAndPropertyRoute>([](const AlianceStaAndPropertyRoute& route) {
        return make<AlianceStaAndPropertyController>(route.aid);
    });
    registry.add<AllianceSupportRoute, AllianceSupportController>();
    registry.add<AllianceShopListRoute, AllianceShopListController>();
    // The building category is a template argument, which makes this route a type of its own and
    // lets it have its own screen.
    registry.add<BuildingRoute<Build_Cate::Build_Embassy>, EmbassyController>();
    // A route left at its defaults gives type 1 and a value-initialised record.
    registry.add<AllianceBattleInfoRoute>([](const AllianceBattleInfoRoute& route) {
        return make<AllianceBattleInfoController>(route.type, route.data);
    });
}

}  // namespace lantern
