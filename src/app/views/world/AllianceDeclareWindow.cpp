/*
 * Lets the player pick how long a rally gathers, then passes the target, the time and a troop
 * limit to the march controller. The choice lives in minutes_, and the check boxes are redrawn
 * from it after each toggle. Seconds appear only in the box tags and in the march parameters.
 */
#include "app/views/world/AllianceDeclareWindow.h"

#include <fmt/core.h>

#include <array>

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/world/MarchController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/world/BlockData.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/UICheckBoxButton.h"

namespace lantern {
namespace {

// Each number is also part of two widget names, such as lab_15 and check_15, so a new duration
// needs both in the layout.
constexpr std::array durations{5, 10, 15, 30, 45, 60};
constexpr int secondsPerMinute = 60;

}  // namespace

AllianceDeclareWindow::AllianceDeclareWindow(std::shared_ptr<const BlockData> block)
    : WindowBase({.title = i18n("alliance_declare"),
                  .wType = WindowType::Medium,
                  .layout = "lian_meng_xuan_zhan.json"}),
      block_(std::move(block)) {
    setName("AllianceDeclareWindow");
    for (const int minutes : durations) {
        label(fmt::format("lab_{}", minutes)).setText(i18n("alliance_declare_time", {{"count", minutes}}));
        UICheckBoxButton& box = checkBox(fmt::format("check_{}", minutes));
        box.setTag(minutes * secondsPerMinute);
        // The new state is ignored: a tap on the ticked box would untick it, and choose ticks it
        // again.
        box.onToggled([this, minutes](bool) { choose(minutes); });
    }
    onClick(button("btn_cancel"), [this] { closeWindow(); });
    onClick(button("btn_setup"), [this] { setUpRally(); });
    // Makes the boxes agree with minutes_ from the start, at 5 minutes.
    choose(durations.front());
}

/// The boxes are one choice, and one of them is always ticked.
void AllianceDeclareWindow::choose(int minutes) {
    minutes_ = minutes;
    for (const int other : durations)
        checkBox(fmt::format("check_{}", other)).setButtonSelected(other == minutes);
}

void AllianceDeclareWindow::setUpRally() {
    MarchParam param{.point = block_->GetPoint(),
                     .mType = BattleQueue_Cate::BattleQueue_AllianceBattle,
                     .blockData = block_,
                     .time = Amount{minutes_} * secondsPerMinute};
    // Without a current city, or with a war hall at level 0, maxCount keeps its default.
    if (const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem()) {
        const int level = city->GetBuildingLevel(Build_Cate::Build_WarHalls).lv;
        if (level > 0) param.maxCount = lookup<BuildLT>().GetCapacity(Build_Cate::Build_WarHalls, level);
    }
    MarchController::March(std::move(param));
    closeWindow();
}

}  // namespace lantern
