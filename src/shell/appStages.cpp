/*
 * Pairs each stage with a lambda that builds a fresh one from the context it is given at each
 * call.
 */
#include "shell/appStages.h"

#include "app/GameApp.h"
#include "launcher/LauncherStage.h"

namespace lantern {

Stages appStages() {
    return {
        .launcher = [](const AppContext& context) { return std::make_unique<LauncherStage>(context); },
        .game = [](const AppContext& context) { return std::make_unique<GameApp>(context); },
    };
}

}  // namespace lantern
