/*
 * Shows what scouting a tile costs and sends the scouts once the player confirms. The price is
 * worked out for the point when the window is built.
 */
#include "app/views/world/DetectCostWindow.h"

#include "app/logic/ErrHandle.h"
#include "app/logic/march/BattleLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/i18n.h"
#include "base/Numbers.h"

namespace lantern {

DetectCostWindow::DetectCostWindow(WorldPoint point)
    : WindowBase({.title = i18n("detect_title"), .wType = WindowType::Medium, .layout = "zhen_cha.json"}) {
    setName("DetectCostWindow");
    label("lab_position")
        .setText(i18n("worldmap_position", {{"K", point.kingdom}, {"X", point.x}, {"Y", point.y}}));
    label("lab_price").setText(numberText(static_cast<double>(BattleLogic::GetInvestigateSilver(point))));
    onClick(button("btn_cancel"), [this] { closeWindow(); });
    onClick(button("btn_ok"), [this, point] {
        auto& map = sharedMgr<WorldMapMgr>();
        // Checked at the click and not on opening, since the answer may change in between. A
        // refusal shows a tip instead of sending the request, and the window closes either way.
        if (map.CheckCanInvestigate())
            map.ReqInvestigate(point);
        else
            ErrHandle::PopupTip({.title = i18n("tip_error_title"), .content = i18n("tip_error_detect_fail")});
        closeWindow();
    });
}

}  // namespace lantern
