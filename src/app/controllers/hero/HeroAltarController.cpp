/*
 * Shows three figures of the experience altar, each with a title and a tip. The constructor sets
 * the fixed texts, and refreshView() writes the figures anew from the buff manager and the
 * building table.
 */
#include "app/controllers/hero/HeroAltarController.h"

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/models/ModuleMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "base/Numbers.h"

namespace lantern {

HeroAltarController::HeroAltarController(IdPair altar)
    : BuildingBaseController(altar, "yin_xiong_ji_tan.json") {
    // The row's name completes both the widget's name and the text's key: "add" fills
    // lab_title_add from hero_altar_title_add. The lab_rate_ labels in refreshView() carry the
    // same endings.
    for (const char* row : {"add", "obj", "get"}) {
        label(std::string("lab_title_") + row).setText(i18n(std::string("hero_altar_title_") + row));
        label(std::string("lab_tips_") + row).setText(i18n(std::string("hero_altar_tips_") + row));
    }
    label("lab_describe").setText(objectDescription(altar.ObjectID));
    onClick(button("btn_more"), [altar] { openBuildingInfo(altar); });
}

void HeroAltarController::refreshView() {
    BuildingBaseController::refreshView();
    const BuildLT& buildings = lookup<BuildLT>();
    const int level = buildingLevel();
    // This bonus is asked for without the altar's level; the two figures below it depend on that
    // level.
    const double bonus = sharedMgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::HeroExpAdd);
    label("lab_rate_add").setText(convertPercent(bonus));
    // The rate a revival works with comes from the same table call, and a level without a rate
    // shows as 0.
    const double keeps = buildings.GetInheritExp(buildingID().ObjectID, level).value_or(0);
    label("lab_rate_obj").setText(convertPercent(keeps));
    // The reward can hold several kinds of goods; only the hero experience is picked out.
    const Amounts yields = buildings.GetProductReward(buildingID().ObjectID, level);
    label("lab_rate_get").setText(std::to_string(valueOf(yields, objectCateID::HERO_EXP)));
}

}  // namespace lantern
