/*
 * Turns the guide routes into calls to GuideDirector, so that a screen can start a guide, offer a
 * widget or ask for a dialogue without holding the director.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideDirector.h"
#include "app/controllers/guide/GuideScreens.h"

namespace lantern {
namespace {

GuideDirector& director() {
    return sharedMgr<GuideDirector>();
}

}  // namespace

void addGuideRoutes(ScreenRegistry& registry) {
    registry.addAction<StartGuideRoute>([](const auto&) { director().StartGuide(); });
    registry.addAction<StartHeroGuideRoute>([](const auto&) { director().StartHeroGuide(); });
    // The route names no step, so the step is the one a GuideStep has by default.
    registry.addAction<DoGuideRoute>([](const auto& route) { director().doGuide({route.guide}); });
    registry.addAction<GuideTargetRoute>([](const auto& route) { director().SetGuideWidget(route); });
    registry.addAction<GuidePointerRoute>(GuideDirector::CheckGuide);
    registry.addAction<GuideDialogueRoute>([](const auto& route) {
        director().ShowGuideDialogue({route.guide, route.step});
    });
}

}  // namespace lantern
