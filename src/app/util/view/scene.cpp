/*
 * Prefers the engine's running scene and falls back to the stage's front scene.
 */
#include "app/util/view/scene.h"

#include "app/controllers/Stage.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace lantern {

Node& currentScene() {
    Scene* running = engine().runningScene();
    return running ? *running : stage().frontScene();
}

}  // namespace lantern
