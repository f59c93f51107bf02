#include "app/views/login/mainSceneEntry.h"

#include "app/logic/RequestMainSceneData.h"
#include "app/models/Presenter.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/rules/i18n.h"
#include "platform/Device.h"

namespace lantern {

Subscription loadAndEnterMainScene() {
    presenter().startLoading(i18n("loading_texture"));
    RequestMainSceneData();

    const auto showProgress = [](int completed, int total) {
        presenter().startLoading(fmt::format("{}{}%", i18n("tip_loading"), floorDiv(completed * 100, total)));
    };
    return sharedMgr<ResLoadMgr>().setTexture(
        {TextureGroup::language, TextureGroup::main, TextureGroup::general},
        {.finished = [] { presenter().enterScene(SceneName::MainScene); }, .progress = showProgress},
        ResLoadMgr::Pace::AllAtOnce);
}

bool entersAsGuest() {
    return device().native.platform() == DevicePlatform::Android && !device().native.haveUsersList();
}

}  // namespace lantern
