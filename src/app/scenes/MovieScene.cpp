/*
 * Stops the loading indicator, adds the movie layer, then sets the Home status; the button flag is
 * not set here.
 */
#include "app/scenes/MovieScene.h"

#include "app/controllers/general/LoadingIndicatorLayer.h"
#include "app/models/ModuleMgr.h"
#include "app/views/login/MovieLayer.h"

namespace lantern {

void MovieScene::setUp() {
    setName("MovieScene");
    LoadingIndicatorLayer::stop();
    add<MovieLayer>();
    global().gameStatus = gameStatusEnum::Home;
}

}  // namespace lantern
