#include "app/util/view/scene.h"

#include "app/config/general/DescriptionLT.h"
#include "app/controllers/Stage.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace lantern {

Node& currentScene() {
    Scene* running = engine().runningScene();
    return running ? *running : stage().frontScene();
}

void noBuildPopWindow(int buildingType) {
    const std::string name = lookup<DescriptionLT>().GetName(buildingType);
    openWindow<SimpleTipWindow>(
        {.title = i18n("tip_default_title"), .content = i18n("no_building_content", {{"name", name}})});
}

}  // namespace lantern
