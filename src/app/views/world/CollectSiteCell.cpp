/*
 * Shows one saved site with its remark and coordinates and wires its two buttons. The handlers
 * capture the position by value, because the site is passed by reference and need not outlive the
 * constructor.
 */
#include "app/views/world/CollectSiteCell.h"

#include <fmt/core.h>

#include "app/controllers/general/WaitingView.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/world/siteJump.h"

namespace lantern {

CollectSiteCell::CollectSiteCell(const Site& site) : LayoutView("collect_site_cell.json") {
    setName(fmt::format("site_{}_{}", site.pos.x, site.pos.y));
    label("lab_name").setText(i18n("collect_name", {{"name", site.remark}}));
    label("lab_position")
        .setText(i18n("market_jumpto_coordinate",
                      {{"K", site.pos.kingdom}, {"X", site.pos.x}, {"Y", site.pos.y}}));
    onClick(button("btn_goto"), [pos = site.pos] { jumpToSite(pos); });
    onClick(button("btn_remove"), [this, pos = site.pos] {
        // Waiting starts on the button before the removal is requested. The row does not remove
        // itself here.
        WaitingView::startWaiting(button("btn_remove"));
        sharedMgr<CollectSiteMgr>().removeCollectSite(pos);
    });
}

}  // namespace lantern
