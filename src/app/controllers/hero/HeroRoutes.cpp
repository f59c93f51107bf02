/*
 * Ties each hero route type to the screen built for it, so that callers open a screen by filling
 * in a route and need not include its controller. addHeroRoutes has to run on a registry before
 * these routes are opened through it. Six routes come with a function that unpacks their fields
 * into constructor arguments, and four building routes name only their screen.
 */
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/hero/BuildingHieronController.h"
#include "app/controllers/hero/CemeteryController.h"
#include "app/controllers/hero/DeadHeroInfoController.h"
#include "app/controllers/hero/HeroAltarController.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/hero/HeroSkillController.h"
#include "app/controllers/hero/HeroViewController.h"
#include "app/controllers/hero/OtherHeroController.h"
#include "app/controllers/hero/PrisonViewController.h"
#include "app/controllers/hero/PrisonerInfoController.h"
#include "app/views/hero/PosSelectLayer.h"

namespace lantern {

void addHeroRoutes(ScreenRegistry& registry) {
    // Both fields are passed on: when hero is set, HeroViewController lists that hero alone and
    // pages nowhere.
    registry.add<HeroViewRoute>(
        [](const HeroViewRoute& route) { return make<HeroViewController>(route.heroIndex, route.hero); });
    registry.add<OtherHeroRoute>(
        [](const OtherHeroRoute& route) { return make<OtherHeroController>(route.playerID, route.hero); });
    // The tab goes through unchecked, since HeroSkillController itself turns an unsuitable one
    // into 0.
    registry.add<HeroSkillRoute>(
        [](const HeroSkillRoute& route) { return make<HeroSkillController>(route.hero, route.tab); });
    registry.add<PostPickerRoute>(
        [](const PostPickerRoute& route) { return make<PosSelectLayer>(route.hero); });
    registry.add<PrisonerRoute>(
        [](const PrisonerRoute& route) { return make<PrisonerInfoController>(route.data); });
    registry.add<DeadHeroRoute>(
        [](const DeadHeroRoute& route) { return make<DeadHeroInfoController>(route.hero); });
    // The building category is part of the route's type, so each building has its own entry
    // although the route template is the same.
    registry.add<BuildingRoute<Build_Cate::Build_Prison>, PrisonViewController>();
    registry.add<BuildingRoute<Build_Cate::Build_Altar>, BuildingHieronController>();
    registry.add<BuildingRoute<Build_Cate::Build_HeroExpAltar>, HeroAltarController>();
    registry.add<BuildingRoute<Build_Cate::Build_HeroCemetery>, CemeteryController>();
}

}  // namespace lantern
