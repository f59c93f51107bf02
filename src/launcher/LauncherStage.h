#pragma once

#include "base/Subscriptions.h"
#include "launcher/AppStage.h"
#include "launcher/Launcher.h"

namespace lantern {

/// The first stage: it shows the launcher's scene until the content is up to date, then asks for the game.
class LauncherStage : public AppStage, private Subscriptions {
public:
    explicit LauncherStage(const AppContext& context);

private:
    Launcher launcher_;
};

}  // namespace lantern
