/*
 * Shows the help list that AllianceExtMgr holds and rebuilds it at each help list event. The list
 * is requested at construction, and the screen first draws what is already there. The button for
 * all sends one request and returns to the main screen.
 */
#include "app/controllers/alliance/AllianceHelpController.h"

#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/alliance/AllianceHelpCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {

AllianceHelpController::AllianceHelpController() : UIViewController("lian_meng_bang_zhu_jiemian.json") {
    // Called to ask for the list, with no result used here; refresh() reads the held list through
    // AllianceHelpList(), whose name is nearly the same.
    sharedMgr<AllianceExtMgr>().GetAllianceHelpList();
}

void AllianceHelpController::viewDidLoad() {
    setName("AllianceHelpController");
    setTitle(i18n("alliance_alliance_help"));
    onClick(button("btn_more"), [] {
        addWidgetToCurWindow(make<WindowWithALabel>(i18n("alliance_help_title"), i18n("alliance_help_desc")),
                             DrawOrder::window);
    });
    onClick(button("btn_help_all"), [this] { helpAll(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_alliance_helplist&) { refresh(); });
    refresh();
}

void AllianceHelpController::refresh() {
    const auto& helps = sharedMgr<AllianceExtMgr>().AllianceHelpList();
    // The button is enabled exactly when there are rows, and the label for an empty list shows
    // when there are none.
    button("btn_help_all").setButtonEnabled(!helps.empty());
    UIListView& rows = list("list_help");
    rows.removeAllItems();
    for (const tutorial::AllianceHelpPB& help : helps)
        rows.addRow<AllianceHelpCell>(help);
    label("lab_empty").setVisible(helps.empty());
}

/// The screen goes at once; the main screen's button follows the next list.
void AllianceHelpController::helpAll() {
    const Node& at = button("btn_help_all");
    // The waiting view takes its place from the button, so it starts before the pop closes this
    // screen. After the pop no member is used.
    WaitingView::startWaiting(at);
    popToMain();
    sharedMgr<AllianceExtMgr>().AcceptAllAllianceHelp();
}

}  // namespace lantern
