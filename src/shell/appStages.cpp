#include "shell/appStages.h"

#include "launcher/LauncherStage.h"
#include "shell/LayoutPreview.h"

namespace lantern {

Stages appStages() {
    return {
        .launcher = [](const AppContext& context) { return std::make_unique<LauncherStage>(context); },
        .game =
            [](const AppContext& context) {
                return std::make_unique<LayoutPreview>(context, "gallery.json");
            },
    };
}

}  // namespace lantern
