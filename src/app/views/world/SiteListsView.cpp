/*
 * Draws two tabs over a single list widget, with shown_ telling which of them it holds. A tab
 * press goes through show(), which sends the request and then calls fill() without waiting for the
 * answer. The events call fill() directly, and only when they concern the tab in view. fill()
 * rebuilds the rows from CollectSiteMgr.
 */
#include "app/views/world/SiteListsView.h"

#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/world/CollectSiteMgr.h"
#include "app/models/world/WorldEvents.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"
#include "app/views/world/CollectSiteCell.h"
#include "app/views/world/EnemySiteCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {

void SiteListsView::setUp() {
    setName("SiteListsView");
    auto& tabs = addCentered(host_.widget("panel_tabs"), make<TabBarTwoBtnLayer>());
    tabs.setTitle(
        {.title1 = i18n("tower_collect"), .title2 = i18n("tower_enemy"), .listener = [this](int tag) {
             show(tag == TabBarTwoBtnLayer::leftTag ? Shown::sites : Shown::enemies);
         }});
    using namespace ViewEventEnum;
    // An event for the hidden tab can be dropped, because switching to that tab fills the list
    // from the manager anyway.
    listen(gViewEvent(), [this](const event_refresh_collect_list&) {
        if (shown_ == Shown::sites) fill();
    });
    listen(gViewEvent(), [this](const event_refresh_enemy_list&) {
        if (shown_ == Shown::enemies) fill();
    });
    listen(gViewEvent(), [this](const event_collect_list_arrived&) {
        if (shown_ == Shown::sites) fill();
    });
    listen(gViewEvent(), [this](const event_enemy_list_arrived&) {
        if (shown_ == Shown::enemies) fill();
    });
    show(Shown::sites);
}

// shown_ is set first because fill() and the listeners read it to choose the list.
void SiteListsView::show(Shown shown) {
    shown_ = shown;
    auto& sites = sharedMgr<CollectSiteMgr>();
    if (shown == Shown::sites)
        sites.getCollectSiteList();
    else
        sites.getEnemySiteList();
    fill();
}

void SiteListsView::fill() {
    UIListView& rows = host_.list("list_sites");
    // Without this, a refill would add the same rows again below the old ones.
    rows.removeAllItems();
    const auto& sites = sharedMgr<CollectSiteMgr>();
    if (shown_ == Shown::sites) {
        for (const Site& site : sites.getCollectList())
            rows.addRow<CollectSiteCell>(site);
    } else {
        for (const int enemy : sites.getEnemyList())
            rows.addRow<EnemySiteCell>(enemy);
    }
    // Judged from the same list the rows came from, so the notice shows just when there are no
    // rows; its text differs by tab.
    const bool empty = shown_ == Shown::sites ? sites.getCollectList().empty() : sites.getEnemyList().empty();
    host_.label("lab_empty").setVisible(empty);
    host_.label("lab_empty").setText(i18n(shown_ == Shown::sites ? "collect_empty" : "enemy_empty"));
}

}  // namespace lantern
