/*
 * Finds the picture for a building at a level and writes picture and level line into a layout that
 * has both widgets.
 */
#include "app/views/city/buildingPortrait.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/config/buildingdata/BuildLT.h"
#include "app/models/ModuleMgr.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

std::string buildingPicture(int buildID, int level) {
    // Level 0 is looked up as 1, while level 3 stays 3.
    const auto model = lookup<BuildLT>().GetModelID(buildID, std::max(level, 1));
    return model ? *model + ".png" : "";
}

void showPortrait(LayoutView& view, std::string_view picture, int level, int maxLevel) {
    view.image("img_building").setImage(picture);
    // The level is shown as given, so an unbuilt building with 30 levels reads "0/30".
    view.label("lab_cur_level").setText(fmt::format("{}/{}", level, maxLevel));
}

void showBuildingPortrait(LayoutView& view, int buildID, int level) {
    const int maxLevel = lookup<BuildLT>().GetBuildingMaxLevel(buildID);
    showPortrait(view, buildingPicture(buildID, level), level, maxLevel);
}

}  // namespace lantern
