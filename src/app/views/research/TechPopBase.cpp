/*
 * Fills what the two tech popups share. Name, text and picture depend on the id alone and are set
 * at construction; the level waits for showLevel(), which the derived class calls, again after a
 * change if it follows one.
 */
#include "app/views/research/TechPopBase.h"

#include <fmt/format.h>

#include <cmath>

#include "app/util/rules/descriptions.h"
#include "app/views/research/TechEntry.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {

TechPopBase::TechPopBase(int objectID, std::string_view layoutFile)
    : WindowBase({.title = objectName(objectID), .layout = layoutFile}) {
    label("lab_desc").setText(objectDescription(objectID));
    image("img_icon").setImage(objectIcon(objectID));
}

void TechPopBase::showLevel(const TechEntry& entry) {
    label("lab_level").setText(fmt::format("{}/{}", entry.lv, entry.MaxLv));
    UILoadingBar& bar = progress("loadingbar_level");
    bar.setImage(entry.isAtTop() ? "bar_gold.png" : "bar_green.png");
    // Rounded down: 2 of 3 levels gives 66.
    bar.setPercent(std::floor(entry.percent()));
}

}  // namespace lantern
