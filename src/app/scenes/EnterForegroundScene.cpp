/*
 * Switches the global button flag off before it adds the layer that makes up the scene.
 */
#include "app/scenes/EnterForegroundScene.h"

#include "app/models/ModuleMgr.h"
#include "app/views/login/EnterForegroundLayer.h"

namespace lantern {

void EnterForegroundScene::setUp() {
    setName("EnterForegroundScene");
    global().btnStatus = false;
    add<EnterForegroundLayer>();
}

}  // namespace lantern
