#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/hero/HeroSkillController.h"
#include "app/controllers/hero/HeroViewController.h"
#include "app/views/hero/PosSelectLayer.h"

namespace lantern {

void addHeroRoutes(ScreenRegistry& registry) {
    registry.add<HeroViewRoute>(
        [](const HeroViewRoute& route) { return make<HeroViewController>(route.heroIndex, route.hero); });
    registry.add<HeroSkillRoute>(
        [](const HeroSkillRoute& route) { return make<HeroSkillController>(route.hero, route.tab); });
    registry.add<PostPickerRoute>([](const PostPickerRoute& route) { return make<PosSelectLayer>(route.hero); });
}

}  // namespace lantern
