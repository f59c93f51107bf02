/*
 * Holds what the ways into the main scene share: loading its textures with progress on the loading
 * screen, and the test for a guest.
 */
#include "app/views/login/mainSceneEntry.h"

#include <utility>

#include "app/models/Presenter.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/rules/i18n.h"
#include "platform/Device.h"

namespace lantern {

Subscription loadMainTextures(Rounding percent, std::function<void()> finished) {
    presenter().startLoading(i18n("loading_texture"));

    const auto showProgress = [percent](int completed, int total) {
        // With 1 of 3 done, rounding down gives 100 / 3 = 33 and rounding up (100 + 2) / 3 = 34.
        // The total must be above zero.
        const int shown = (completed * 100 + (percent == Rounding::Up ? total - 1 : 0)) / total;
        presenter().startLoading(fmt::format("{}{}%", i18n("tip_loading"), shown));
    };
    return sharedMgr<ResLoadMgr>().setTexture(
        {TextureGroup::language, TextureGroup::main, TextureGroup::general},
        {.finished = std::move(finished), .progress = showProgress}, ResLoadMgr::Pace::AllAtOnce);
}

bool entersAsGuest() {
    return device().native.platform() == DevicePlatform::Android && !device().native.haveUsersList();
}

}  // namespace lantern
