#include "app/views/research/TechPopBase.h"

#include <fmt/format.h>

#include <cmath>

#include "app/config/general/DescriptionLT.h"
#include "app/models/ModuleMgr.h"
#include "app/views/research/TechEntry.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {

TechPopBase::TechPopBase(int objectID, std::string_view layoutFile)
    : WindowBase({.title = lookup<DescriptionLT>().GetName(objectID), .layout = layoutFile}) {
    label("lab_desc").setText(lookup<DescriptionLT>().GetDes(objectID));
    image("img_icon").setImage(lookup<DescriptionLT>().GetIcon(objectID));
}

void TechPopBase::showLevel(const TechEntry& entry) {
    label("lab_level").setText(fmt::format("{}/{}", entry.lv, entry.MaxLv));
    UILoadingBar& bar = progress("loadingbar_level");
    bar.setImage(entry.isAtTop() ? "bar_gold.png" : "bar_green.png");
    bar.setPercent(std::floor(entry.percent()));
}

}  // namespace lantern
