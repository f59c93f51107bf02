/*
 * Switches the global button flag on, then adds the login layer.
 */
#include "app/scenes/LoginScene.h"

#include "app/models/ModuleMgr.h"
#include "app/views/login/LoginLayer.h"

namespace lantern {

void LoginScene::setUp() {
    setName("LoginScene");
    global().btnStatus = true;
    add<LoginLayer>();
}

}  // namespace lantern
