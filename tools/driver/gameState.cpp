/*
 * Answers questions about what the running game shows. The later two start from `isInGame`, so
 * they touch no game object while another scene runs.
 */
#include "tools/driver/gameState.h"

#include "app/controllers/Stage.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/views/main/MainLayer.h"
#include "app/views/world/WorldView.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace lantern::driver {

bool isInGame() {
    const Scene* scene = engine().runningScene();
    return scene && (scene->name() == "MainScene" || scene->name() == "LoginScene" ||
                     scene->name() == "EnterForegroundScene");
}

bool isScreenOpen() {
    return isInGame() && gNavigationController() && gNavigationController()->depth() > 0;
}

bool isWorldShown() {
    // The locked pointer keeps the layer alive for the checks below; a layer already gone counts
    // as no world.
    const auto main = isInGame() ? stage().mainLayer.lock() : nullptr;
    return main && main->layerWorldMap() && main->layerWorldMap()->isShown();
}

}  // namespace lantern::driver
