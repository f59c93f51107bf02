/*
 * Ties the routes of the smithy and the equipment screens to the controllers that stand behind
 * them. Other code opens these screens with a route struct alone and needs no controller's header.
 * Where a route's fields have to be handed to a constructor, a small factory unpacks them; the
 * other routes name just the controller's type.
 */
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/equipment/CraftController.h"
#include "app/controllers/equipment/EquipInfoViewController.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/equipment/ForgeController.h"
#include "app/controllers/equipment/ObjCombineController.h"
#include "app/controllers/equipment/ObjListController.h"
#include "app/controllers/equipment/RecipesController.h"
#include "app/controllers/equipment/SettingGemsViewController.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleObjInfoWindow.h"

namespace lantern {
namespace {

/// A tap on a gem or a material tells of it; one on a card opens its gem slots.
std::function<void(IdPair)> actionOf(int cateID) {
    // The card is passed whole, as an IdPair, because the gem screen is about one particular card;
    // the window for gems and materials below needs only the ObjectID.
    if (cateID == objectCateID::EQUIPMENT) return [](IdPair card) { openScreen(SettingGemsRoute{card}); };
    // A category other than EQUIPMENT and GEM ends up as "material". The pointer refers to a
    // string literal, so the lambda may keep it for as long as it lives.
    const char* title = cateID == objectCateID::GEM ? "gem" : "material";
    return [title](IdPair object) {
        openWindow<SimpleObjInfoWindow>({.title = i18n(title), .oid = object.ObjectID});
    };
}

}  // namespace

void addEquipmentRoutes(ScreenRegistry& registry) {
    registry.add<BuildingRoute<Build_Cate::Build_Smithy>, ForgeController>();
    registry.add<EquipInfoRoute>([](const EquipInfoRoute& route) {
        return make<EquipInfoViewController>(route.heroid, route.equipid, route.slot);
    });
    registry.add<CraftRoute, CraftController>();
    registry.add<EquipRecipesRoute, EquipRecipesController>();
    registry.add<RecipesRoute>(
        [](const RecipesRoute& route) { return make<RecipesBaseController>(route.category); });
    registry.add<CombineRoute>(
        [](const CombineRoute& route) { return make<ObjCombineController>(route.cateid); });
    registry.add<SettingGemsRoute>(
        [](const SettingGemsRoute& route) { return make<SettingGemsViewController>(route.card); });
    // The action is picked once, when the screen is made, so the list controller itself needs no
    // knowledge of what a tap opens.
    registry.add<ObjListRoute>([](const ObjListRoute& route) {
        return make<ObjListController>(route.cateid, actionOf(route.cateid));
    });
}

}  // namespace lantern
