/*
 * Runs a login without a panel, as a chain of callbacks. A short delay leads to the version check,
 * whose callback starts the game; the game's data being ready then loads the textures, and their
 * end enters the main scene.
 */
#include "app/views/login/EnterForegroundLayer.h"

#include "app/controllers/general/CloudLayer.h"
#include "app/logic/RequestMainSceneData.h"
#include "app/models/Presenter.h"
#include "app/models/general/DataLoadMgr.h"
#include "app/models/general/GameTop.h"
#include "app/views/login/LoginAnimation.h"
#include "app/views/login/mainSceneEntry.h"
#include "engine/Action.h"

namespace lantern {
namespace {

constexpr double StartDelay = 0.1;

void enterMainScene() {
    presenter().enterScene(SceneName::MainScene);
    RequestMainSceneData();
}

}  // namespace

void EnterForegroundLayer::setUp() {
    add<CloudLayer>().closeAtOnce();
    LoginAnimation& backdrop = add<LoginAnimation>();
    backdrop.setOpacity(0);
    backdrop.runAction(fadeIn(CloudLayer::moveTime));

    // Registered before the check is scheduled, so the event cannot come too early.
    listen(sharedMgr<DataLoadMgr>(), [this](const DataLoadMgr::GAMEDATAREADY&) {
        keep(loadMainTextures(Rounding::Up, enterMainScene));
    });
    after(StartDelay, [this] { versionCheck_.emplace([] { gModuleMgr().gametop().StartGame(); }, true); });
}

}  // namespace lantern
