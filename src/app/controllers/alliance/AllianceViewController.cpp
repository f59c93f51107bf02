/*
 * Brings the own alliance together on one screen: a header drawn from its record, and buttons and
 * menu entries that lead to the other alliance screens. Loading asks the managers for fresh data,
 * attaches listeners, then draws what the managers already hold. Later events redraw just the part
 * they concern, and each such part reads its manager again instead of taking numbers from the
 * event. The leader's name comes from another manager, so presidentID_ links the header to that
 * manager's events.
 */
#include "app/controllers/alliance/AllianceViewController.h"

#include <fmt/core.h>

#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceApplicationController.h"
#include "app/controllers/alliance/AllianceManageController.h"
#include "app/controllers/alliance/AllianceMemberController.h"
#include "app/controllers/alliance/AllianceReviewController.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/alliance/allianceLook.h"
#include "app/views/general/BadgeLayer.h"
#include "app/views/general/MenuScrollView.h"
#include "base/Numbers.h"

namespace lantern {

namespace {

AllianceBaseMgr& alliances() {
    return sharedMgr<AllianceBaseMgr>();
}

AllianceExtMgr& services() {
    return sharedMgr<AllianceExtMgr>();
}

}  // namespace

void AllianceViewController::viewDidLoad() {
    setTitle(i18n("alliance_title"));
    alliances().ReqAllianceAllInfo();
    alliances().ReqAllianceMemberList();
    alliances().requestalliancextinfo();
    onClick(button("btn_mail_all"), [this] { mailAll(); });
    onClick(button("btn_gift"), [] { openScreen(AllianceGiftRoute{}); });
    onClick(button("btn_apply_list"), [] { pushScreen<AllianceApplicationController>(1); });
    onClick(button("btn_get_gift"), [] { openScreen(AllianceGiftRoute{}); });
    // The menu has to exist before the counts are drawn, since three of the four go through menu_
    // without a null check.
    addMenu();
    listen(alliances(), [this](const AllianceEvent& event) { onAllianceEvent(event); });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        // The leader's player record may change or come after the alliance's own. Other players'
        // changes are skipped, as the header shows no one else by name.
        if (event.type == OperateType::CHANGE && event.PlayerID == presidentID_) showPresident();
    });
    listenToCounts();
    listen(gViewEvent(), [this](const ViewEventEnum::event_beremove_alliance&) {
        showLeaving("alliance_beremove_notify");
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_bedismiss_alliance&) {
        showLeaving("alliance_bedismiss_notify");
    });
    // The first drawing uses whatever is held at this moment; anything that comes later arrives
    // through the listeners above.
    refreshHeader();
    showGiftCount();
    showHelpCount();
    showRallyCount();
    showResourceHelpCount();
}

void AllianceViewController::addMenu() {
    Node& room = widget("panel_menu");
    // Ties each item to its Entry value as the tag. The badge calls name their row by the same
    // value, so a count stays with its row even if the items are put in another order.
    auto entry = [](Entry tag, std::string title, std::string_view icon, std::function<void()> action) {
        return MenuItem{
            .title = std::move(title), .icon = std::string(icon), .callback = std::move(action), .tag = tag};
    };
    menu_ = &room.add<MenuScrollView>(MenuScrollView::Options{
        .viewRect = Rect(room.size()),
        .itemlist = {
            entry(Battle, objectName(Build_Cate::Build_WarHalls), "icon_alliance_help.png",
                  [this] { openWarHall(); }),
            entry(Shop, i18n("alliance_shop"), "icon_alliance_hub_shop.png",
                  [] { openScreen(AllianceShopListRoute{}); }),
            entry(Board, i18n("alliance_discuss"), "icon_alliance_discuss.png",
                  [] { pushScreen<AllianceReviewController>(); }),
            entry(ResourceHelp, i18n("alliance_resource_help"), "icon_res_help.png",
                  [] { openBuildingLayerByObjID(Build_Cate::Build_Market); }),
            entry(Reinforce, i18n("alliance_reinfoce"), "icon_alliance_hub_reinforce.png",
                  [] { openScreen(AllianceSupportRoute{}); }),
            entry(Help, i18n("alliance_alliance_help"), "icon_alliance_hub_help.png",
                  [] { openScreen(AllianceHelpRoute{}); }),
            entry(Members, i18n("alliance_member"), "icon_member.png",
                  [] { pushScreen<AllianceMemberController>(); }),
            entry(Statistics, i18n("alliance_statistic_property"), "icon_statistics.png",
                  [] { openScreen(AlianceStaAndPropertyRoute{}); }),
            entry(Manage, i18n("alliance_manage"), "icon_alliance_settings.png",
                  [] { pushScreen<AllianceManageController>(); }),
        }});
}

void AllianceViewController::listenToCounts() {
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_alliance_helplist&) { showHelpCount(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_declaredata_back&) { showRallyCount(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_alliance_giftlist&) { showGiftCount(); });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_alliance_res_need_receive&) { showResourceHelpCount(); });
}

void AllianceViewController::onAllianceEvent(const AllianceEvent& event) {
    // Only a change to the own alliance's record redraws the header. With no alliance the own ID
    // counts as 0, which keeps out events that carry a real one.
    if (event.type != OperateType::CHANGE || event.aid != alliances().GetAllianceID().value_or(0)) return;
    refreshHeader();
}

void AllianceViewController::refreshHeader() {
    const AllianceRecord* alliance = alliances().GetAllianceInfo();
    // Until the record comes, the header keeps what the layout shows and the applications button
    // is left as it is.
    if (!alliance) return;
    const tutorial::AllianceInfoPB& info = alliance->info;
    // Stored before showPresident, which looks the player up by it; the listener for player
    // changes compares against it too.
    presidentID_ = info.presidentid();
    showPresident();
    label("lab_power_value").setText(numberText(static_cast<double>(info.power())));
    label("lab_members_value").setText(numberText(info.headcount()));
    // The sign ABC and the name Wolves give (ABC)Wolves, with no space between.
    label("lab_name").setText(fmt::format("({}){}", info.sign(), info.name()));
    label("lab_gift_level").setText(i18n("alliance_gift_level", {{"level", info.giftlevel()}}));
    allianceLook::showBadge(widget("panel_badge"), info);
    showApplications(*alliance);
}

void AllianceViewController::showPresident() {
    // Without a player record the label keeps its text, so after a change of leader the former
    // name can stand until the new leader's record comes.
    if (const auto* president = sharedMgr<OtherMgr>().GetPlayerData(presidentID_))
        label("lab_leader_value").setText(president->playername());
}

/// Only those who may approve see how many wait.
void AllianceViewController::showApplications(const AllianceRecord& alliance) {
    UIPushButton& applications = button("btn_apply_list");
    const bool mayApprove = alliances().CheckPositionAuthority(AllianceLogic::Operation::ApproveApply);
    applications.setButtonEnabled(mayApprove);
    // Without the right to approve, or without a list, the badge gets 0. Three applicants thus
    // show as 3 to an officer with that right, and as 0 on a disabled button to anyone else.
    const int waiting = mayApprove && alliance.applylist ? static_cast<int>(alliance.applylist->size()) : 0;
    BadgeLayer::showOn(applications, waiting);
}

void AllianceViewController::showGiftCount() {
    // Two buttons open the gift screen, but only this one carries the count.
    BadgeLayer::showOn(button("btn_get_gift"), static_cast<int>(services().GetAllianceGiftList().size()));
}

void AllianceViewController::showHelpCount() {
    menu_->setBadgeCount(Help, static_cast<int>(services().AllianceHelpList().size()));
}

void AllianceViewController::showRallyCount() {
    // Both sizes go into one badge: 2 and 1 show as 3.
    menu_->setBadgeCount(Battle, AllianceExtLogic::GetDeclareSize() + AllianceExtLogic::GetBeDeclareSize());
}

/// The player's own request is not counted.
void AllianceViewController::showResourceHelpCount() {
    const auto& requests = services().GetAllMemberResList();
    auto count = static_cast<int>(requests.size());
    const int me = sharedMgr<PlayerMgr>().GetPlayerid();
    // At most one is taken off, however many requests carry the own ID: five requests with the own
    // among them show as 4, and five without it as 5.
    if (std::ranges::any_of(requests, [me](const auto& request) { return request.playerid() == me; }))
        --count;
    menu_->setBadgeCount(ResourceHelp, count);
}

/// Before the member list has come there is nobody to write to, so nothing opens.
void AllianceViewController::mailAll() {
    // A null list means that nothing has come. A list that is there but empty would still open the
    // mail screen, with no receivers.
    const AllianceMembers* members = AllianceLogic::GetAllianceMemberList();
    if (!members) return;
    MailSendRoute route;
    // Everyone on the list becomes a receiver; the player's own ID is not filtered out.
    for (const AllianceMember& member : *members)
        route.receivers.push_back(member->pid());
    openScreen(route);
}

void AllianceViewController::openWarHall() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    // No current city is treated like a city without the hall: the player gets the tip and no
    // screen opens.
    if (city && city->IsBuildingExist(Build_Cate::Build_WarHalls))
        openBuildingLayerByObjID(Build_Cate::Build_WarHalls, true);
    else
        ErrHandle::PopupTip({.content = i18n("tip_warhalls_tip")});
}

void AllianceViewController::showLeaving(std::string_view text) {
    // The text passed in is a translation key, not the final wording. The stack is popped from the
    // window's callback, which captures nothing and so does not need this screen to exist by then.
    openWindow<SimpleTipWindow>(SimpleTipWindow::Options{
        .title = i18n("btn_tittle_notity"), .content = i18n(text), .callback = [] { popToMain(); }});
}

}  // namespace lantern
