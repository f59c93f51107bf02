/*
 * Fills a layout with one hero's details when it is built and reports a tap with that hero's id.
 * The cell does not follow later changes to the hero; a new level or choice needs a new cell.
 */
#include "app/views/world/MarchHeroCell.h"

#include <fmt/core.h>

#include "app/models/hero/HeroItem.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"

namespace lantern {

MarchHeroCell::MarchHeroCell(const HeroItem& hero, bool selected, std::function<void(IdPair)> tapped)
    : LayoutView("chu_zheng_ye_mia_huadong.json") {
    setName(fmt::format("hero_{}", hero.id().ObjectID));
    label("lab_name").setText(objectName(hero.id().ObjectID));
    label("lab_level").setText(i18n("level_short", {{"level", hero.lv()}}));
    image("img_avatar").setImage(objectIcon(hero.id().ObjectID, {.prefix = "avatar_"}));
    image("img_selected").setVisible(selected);
    // Captures a copy of the id, not the hero, so the handler never reaches back to the
    // constructor's reference.
    onClick(button("btn_choose"), [id = hero.id(), tapped = std::move(tapped)] { tapped(id); });
}

}  // namespace lantern
