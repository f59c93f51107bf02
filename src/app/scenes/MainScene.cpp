/*
 * Stops the loading indicator and switches buttons on before adding the main layer; the Home
 * status is set last.
 */
#include "app/scenes/MainScene.h"

#include "app/controllers/general/LoadingIndicatorLayer.h"
#include "app/models/ModuleMgr.h"
#include "app/views/main/MainLayer.h"

namespace lantern {

void MainScene::setUp() {
    setName("MainScene");
    LoadingIndicatorLayer::stop();
    global().btnStatus = true;
    add<MainLayer>();
    global().gameStatus = gameStatusEnum::Home;
}

}  // namespace lantern
