/*
 * Fills the altar's panel with the bonuses an execution gives at the building's level, and with
 * the time left of a running one. Names and buttons are set once in the constructor, while
 * refreshView() rewrites the rates. Both refreshView() and the execute time event end in
 * showBuff(), which picks the active or inactive state and owns the one-second timer.
 */
#include "app/controllers/hero/BuildingHieronController.h"

#include <array>

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"

namespace lantern {
namespace {

/// The bonuses shown, in order.
constexpr std::array Bonuses{PropertyAdditionID::TroopAttack, PropertyAdditionID::TroopAndTrapDefense,
                             PropertyAdditionID::TroopAndTrapHealth, PropertyAdditionID::MarchSpeed};

}  // namespace

BuildingHieronController::BuildingHieronController(IdPair altar)
    : BuildingBaseController(altar, "shen_miao.json") {
    // Labels count from 1 and Bonuses from 0: lab_desc_1 names the troop attack. refreshView()
    // fills lab_buff_1 from the same entry, so reordering the array moves name and rate together.
    for (std::size_t line = 0; line < Bonuses.size(); ++line)
        label("lab_desc_" + std::to_string(line + 1)).setText(objectName(Bonuses[line]));
    onClick(button("btn_jump_to"), [] { openBuildingLayerByObjID(Build_Cate::Build_Prison); });
    onClick(button("btn_more"), [altar] { openBuildingInfo(altar); });
    listen(gViewEvent(), [this](const ViewEventEnum::enven_refresh_execute_time&) { showBuff(); });
}

void BuildingHieronController::refreshView() {
    BuildingBaseController::refreshView();
    // A level without an entry in the table gives an empty set of rates.
    const Rates bonus =
        lookup<BuildLT>().GetExecuteBuff(buildingID().ObjectID, buildingLevel()).value_or(Rates{});
    for (std::size_t line = 0; line < Bonuses.size(); ++line)
        label("lab_buff_" + std::to_string(line + 1)).setText(convertPercent(valueOf(bonus, Bonuses[line])));
    showBuff();
}

/// When the countdown ends the panel turns to "no bonus" by itself.
void BuildingHieronController::showBuff() {
    // showBuff() runs again on every refresh, so the old timer goes first; otherwise several would
    // tick side by side.
    if (countdown_) stopAction(*countdown_);
    countdown_.reset();
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    // Looks the city up anew at each call, so that the timer keeps no pointer to it between ticks.
    // Without a city no time is left.
    const auto left = [] {
        const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
        return city ? city->GetExecutionBuffTime() : 0;
    };
    const bool active = city && left() > 0;
    widget("panel_state_true").setVisible(active);
    label("lab_state_false").setVisible(!active);
    label("lab_time").setText(getTimeStringBySeconds(static_cast<double>(active ? left() : 0)));
    if (!active) return;
    countdown_ = schedule(1, [this, left] {
        if (left() > 0) return label("lab_time").setText(getTimeStringBySeconds(static_cast<double>(left())));
        // At zero this goes back through the top, which stops the timer, swaps the panels and
        // returns before a new one is scheduled.
        showBuff();
    });
}

}  // namespace lantern
