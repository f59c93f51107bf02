/*
 * Fills a row for one enemy player from the records OtherMgr holds, and fills it again whenever a
 * record event for that player comes. The row can stand before the city is known: showCity then
 * writes the best name it has, leaves the position blank and disables the jump.
 */
#include "app/views/world/EnemySiteCell.h"
#include "app/views/world/mapRelation.h"

#include <fmt/core.h>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/world/CollectSiteMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/world/siteJump.h"

namespace lantern {

EnemySiteCell::EnemySiteCell(int playerID) : LayoutView("enemy_site_cell.json"), playerID_(playerID) {
    setName(fmt::format("enemy_{}", playerID));
    const auto details = [playerID] { showPlayer(playerID); };
    onClick(button("btn_info"), details);
    onClick(button("btn_details"), details);
    // The row does not take itself away here: it shows the button as waiting and asks
    // CollectSiteMgr to remove the enemy.
    onClick(button("btn_remove"), [this] {
        WaitingView::startWaiting(button("btn_remove"));
        sharedMgr<CollectSiteMgr>().removeEnemySite(playerID_);
    });
    // The city's record may come later; the row fills then.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.PlayerID == playerID_) showCity();
    });
    showCity();
}

void EnemySiteCell::showCity() {
    const auto city = sharedMgr<OtherMgr>().getCityPoint(playerID_);
    const auto* owner = sharedMgr<OtherMgr>().GetPlayerDataEx(playerID_);
    // The name falls back from the city's to the player's and then to the id, so player 57 with no
    // record yet shows as 57.
    const std::string name = city ? city->cityName : owner ? owner->playername() : std::to_string(playerID_);
    label("lab_name").setText(i18n("collect_name", {{"name", name}}));
    const bool known = city && city->point.x() >= 0 && city->point.y() >= 0;
    label("lab_position")
        .setText(known ? i18n("market_jumpto_coordinate",
                              {{"K", city->point.kingdom()}, {"X", city->point.x()}, {"Y", city->point.y()}})
                       : "");
    button("btn_goto").setButtonEnabled(known);
    // The closure holds the point by value, so the handler has to be set anew each time the city's
    // record changes.
    onClick(button("btn_goto"),
            [point = known ? worldPoint(city->point) : WorldPoint{}] { jumpToSite(point); });
}

}  // namespace lantern
