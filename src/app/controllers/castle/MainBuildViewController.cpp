/*
 * Fills one panel with the page of the chosen tab. The tab bar reports a tap to `showTab`, which
 * asks `makeTab` for a new page and swaps it in only if there is one. `shownTab_` changes only
 * after a successful swap, so it names the page on display.
 */
#include "app/controllers/castle/MainBuildViewController.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/activity/ActivityScreens.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/views/TabBar/TabBarThreeBtnLayer.h"
#include "app/views/castle/MainDetailLayer.h"
#include "app/views/castle/MainOverviewLayer.h"

namespace lantern {

MainBuildViewController::MainBuildViewController(IdPair castle)
    : BuildingBaseController(castle, "castle.json"),
      tabs_(addCentered(widget("panel_tabs"), make<TabBarThreeBtnLayer>())) {}

void MainBuildViewController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    // The titles follow the order of `Tab`, since the tag of a tap is compared with those values.
    tabs_.setTitle({.title1 = i18n("details"),
                    .title2 = i18n("overview"),
                    .title3 = i18n("main_gift"),
                    .listener = [this](int tab) { showTab(tab); }});
    showTab(details);
}

void MainBuildViewController::showTab(int tab) {
    Node& page = widget("panel_page");
    // Made before the old page is removed. If level gifts yield no widget while the overview is
    // shown, the overview stays and the bar goes back to tab 1.
    const NodePtr view = makeTab(tab, page.size());
    if (!view) return tabs_.showSelected(shownTab_);

    page.removeAllChildren();
    page.addChild(view);
    shownTab_ = tab;
}

// Every tag other than the first two leads to the level gifts, whose widget comes through a route
// and may be null.
NodePtr MainBuildViewController::makeTab(int tab, Size room) const {
    if (tab == details) return make<MainDetailLayer>(buildingID(), room);
    if (tab == overview) return make<MainOverviewLayer>(room);
    return makeWidget(LVGiftRoute{buildingID(), room});
}

}  // namespace lantern
