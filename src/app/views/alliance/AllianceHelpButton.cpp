/*
 * Keeps a button in step with the manager's help list: the list's size is read once at
 * construction and again on each refresh event, and it sets both the visibility and the badge.
 */
#include "app/views/alliance/AllianceHelpButton.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/view/input.h"
#include "app/views/general/BadgeLayer.h"

namespace lantern {

AllianceHelpButton::AllianceHelpButton() : LayoutView("widget_alliance_help.json") {
    setName("AllianceHelpButton");
    Node::setAnchorPoint(anchor::center);
    onClick(button("btn_alliance_help"), [] {
        if (AllianceLogic::CheckCurrPlayerInAlliance()) {
            initNavigationController(AllianceHelpRoute{});
            return;
        }
        // A player without an alliance is taken to the create screen first, and the not-joined
        // screen is opened after it.
        initNavigationController(AllianceCreateRoute{});
        openScreen(NotJoinAllianceRoute{});
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_alliance_helplist&) { refresh(); });
    refresh();
}

// The widget keeps no count of its own, so calling this again at any time is harmless.
void AllianceHelpButton::refresh() {
    const int waiting = static_cast<int>(sharedMgr<AllianceExtMgr>().AllianceHelpList().size());
    setVisible(waiting > 0);
    BadgeLayer::showOn(button("btn_alliance_help"), waiting);
}

}  // namespace lantern
