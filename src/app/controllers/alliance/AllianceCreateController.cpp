#include "app/controllers/alliance/AllianceCreateController.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/TabBar/TabBar.h"
#include "app/views/alliance/CreateAllianceView.h"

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
    sharedMgr<AllianceBaseMgr>().ReqPlayerInviteList();
}

void AllianceCreateController::viewDidLoad() {
    setTitle(i18n("alliance_title"));
    tabs_ = &widget("panel_tabs").add<AllianceCreateTabs>();
    tabs_->setTitle({.title1 = i18n("alliance_create"),
                     .title2 = i18n("alliance_join"),
                     .title3 = i18n("alliance_invite"),
                     .listener = [this](int tag) { tabCallback(tag); }});
    // Joining and the invitations come with their own tabs.
    tabs_->button("btn_join").setVisible(false);
    tabs_->button("btn_invite").setVisible(false);
    tabs_->switchTab(createTab);
    listen(gViewEvent(), [this](const ViewEventEnum::event_enter_alliance&) { enterAlliance(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_invitelist&) { showInviteCount(); });
}

void AllianceCreateController::onEnter() {
    SimpleControllerBase::onEnter();
    if (createView_ && shownTab_ == createTab) createView_->enter();
}

void AllianceCreateController::onExit() {
    if (createView_) createView_->exit();
    SimpleControllerBase::onExit();
}

void AllianceCreateController::tabCallback(int tag) {
    shownTab_ = tag;
    if (createView_) {
        createView_->exit();
        createView_->setVisible(false);
    }
    if (tag != createTab) return;
    if (!createView_) {
        Node& room = widget("panel_content");
        createView_ = &room.add<CreateAllianceView>(room.size());
        return;
    }
    createView_->enter();
    createView_->setVisible(true);
}

void AllianceCreateController::showInviteCount() {
    const std::vector<int>* invitations = sharedMgr<AllianceBaseMgr>().GetPlayerInviteList();
    if (invitations) tabs_->setInviteCount(static_cast<int>(invitations->size()));
}

/// The first of the screens that hears of it closes them all, and with them the others' listeners.
void AllianceCreateController::enterAlliance() {
    popToMain();
    openScreen(AllianceViewRoute{});
}

}  // namespace lantern
