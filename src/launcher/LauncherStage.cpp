/*
 * Builds the scene and routes the updater's two outcomes: a replaced launcher restarts the app,
 * while a finished update mounts its content before the game is asked for.
 */
#include "launcher/LauncherStage.h"

#include "engine/Engine.h"
#include "launcher/LauncherScene.h"

namespace lantern {

LauncherStage::LauncherStage(const AppContext& context)
    : launcher_(context.runtime, context.device, context.language) {
    const auto scene = make<LauncherScene>(launcher_);
    listen(scene->updater(), [&context](const Updater::LauncherReplaced&) { context.restart(); });
    listen(scene->updater(), [this, &context](const Updater::Finished&) {
        launcher_.mountGameContent();
        context.enterGame();
    });
    engine().replaceScene(scene);
}

}  // namespace lantern
