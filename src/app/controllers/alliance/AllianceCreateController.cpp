/*
 * Runs three tabs in one panel, building a tab's view when it is first chosen and hiding it
 * afterwards instead of destroying it. shownTab_ says which view enterShownTab() wakes, both after
 * a tab change and when the screen itself is entered. The create and list views are entered and
 * exited; the invite view is only shown and hidden.
 */
#include "app/controllers/alliance/AllianceCreateController.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/TabBar/TabBar.h"
#include "app/views/alliance/AllianceListView.h"
#include "app/views/alliance/CreateAllianceView.h"
#include "app/views/alliance/PlayerApplyAndInviteView.h"

namespace lantern {

/// Found, join, and the own applications and invitations.
class AllianceCreateTabs : public TabBar {
public:
    AllianceCreateTabs()
        : TabBar("lian_men.json", {{"btn_create", &Titles::title1},
                                   {"btn_join", &Titles::title2},
                                   {"btn_invite", &Titles::title3}}) {}

    void switchTab(int tag) { choose(tag); }
    void setInviteCount(int count) { setNotice("btn_invite", count); }
};

AllianceCreateController::AllianceCreateController() : SimpleControllerBase("lian_men_bk.json") {
    // Asked for at once, so that the invite tab can carry its count without having been opened.
    sharedMgr<AllianceBaseMgr>().ReqPlayerInviteList();
}

void AllianceCreateController::viewDidLoad() {
    setTitle(i18n("alliance_title"));
    tabs_ = &widget("panel_tabs").add<AllianceCreateTabs>();
    tabs_->setTitle({.title1 = i18n("alliance_create"),
                     .title2 = i18n("alliance_join"),
                     .title3 = i18n("alliance_invite"),
                     .listener = [this](int tag) { tabCallback(tag); }});
    tabs_->switchTab(joinTab);
    listen(gViewEvent(), [this](const ViewEventEnum::event_enter_alliance&) { enterAlliance(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_invitelist&) { showInviteCount(); });
}

void AllianceCreateController::onEnter() {
    SimpleControllerBase::onEnter();
    enterShownTab();
}

void AllianceCreateController::onExit() {
    // Both views are told to exit, whichever is shown, so exit() also reaches a view that was not
    // the last one entered.
    if (createView_) createView_->exit();
    if (listView_) listView_->exit();
    SimpleControllerBase::onExit();
}

void AllianceCreateController::tabCallback(int tag) {
    // The old view exits before the new one enters, so the two are never entered together.
    // Choosing the shown tab again exits it and enters it anew.
    onExit();
    if (createView_) createView_->setVisible(false);
    if (listView_) listView_->setVisible(false);
    if (inviteView_) inviteView_->setVisible(false);
    shownTab_ = tag;
    Node& room = widget("panel_content");
    if (tag == createTab && !createView_) createView_ = &room.add<CreateAllianceView>(room.size());
    if (tag == joinTab && !listView_) listView_ = &room.add<AllianceListView>();
    if (tag == inviteTab && !inviteView_) inviteView_ = &room.add<PlayerApplyAndInviteView>();
    if (tag == inviteTab) inviteView_->setVisible(true);
    enterShownTab();
}

void AllianceCreateController::enterShownTab() {
    // While shownTab_ is still 0, or on the invite tab, neither branch runs.
    if (shownTab_ == createTab && createView_) {
        createView_->enter();
        createView_->setVisible(true);
    }
    if (shownTab_ == joinTab && listView_) {
        listView_->enter();
        listView_->setVisible(true);
    }
}

void AllianceCreateController::showInviteCount() {
    const std::vector<int>* invitations = sharedMgr<AllianceBaseMgr>().GetPlayerInviteList();
    // A null list leaves the count as it was, while an empty one sets it to 0.
    if (invitations) tabs_->setInviteCount(static_cast<int>(invitations->size()));
}

/// The first of the screens that hears of it closes them all, and with them the others' listeners.
void AllianceCreateController::enterAlliance() {
    // The pop comes first, or it would take the new screen away too. Nothing after it uses a
    // member of this screen.
    popToMain();
    openScreen(AllianceViewRoute{});
}

}  // namespace lantern
