/*
 * Drives the layer with one sequence on the logo: three steps of a second each, then the scene
 * change, which therefore comes about three seconds after the start.
 */
#include "app/views/login/MovieLayer.h"

#include "app/models/ModuleMgr.h"
#include "app/models/Presenter.h"
#include "app/views/login/LoginAnimation.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace lantern {

void MovieLayer::setUp() {
    add<LoginAnimation>();
    Sprite& logo = add<Sprite>(gameLogo());
    logo.setPosition(screenSize().center());
    logo.setOpacity(0);
    logo.runAction(sequence(fadeIn(1), delay(1), fadeOut(1),
                            call([] { presenter().enterScene(SceneName::MainScene); })));
}

}  // namespace lantern
