#include "app/controllers/alliance/AllianceViewController.h"

#include <fmt/core.h>

#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/alliance/allianceLook.h"
#include "base/Numbers.h"
#include "framework/ui/UIListView.h"

namespace lantern {

namespace {

/// An entry of the menu.
class AllianceMenuCell : public LayoutView {
public:
    AllianceMenuCell() : LayoutView("alliance_menu_cell.json") {}

    void setData(std::string_view title, std::string_view icon, std::function<void()> action) {
        label("lab_title").setText(i18n(title));
        image("img_icon").setImage(icon);
        onClick(button("btn_go"), action);
        onClick(button("btn_row"), action);
    }
};

AllianceBaseMgr& alliances() {
    return sharedMgr<AllianceBaseMgr>();
}

}  // namespace

void AllianceViewController::viewDidLoad() {
    setTitle(i18n("alliance_title"));
    alliances().ReqAllianceAllInfo();
    alliances().ReqAllianceMemberList();
    alliances().requestalliancextinfo();
    onClick(button("btn_mail_all"), [this] { mailAll(); });
    onClick(button("btn_gift"), [] { openScreen(AllianceGiftRoute{}); });
    addMenu();
    listen(alliances(), [this](const AllianceEvent& event) { onAllianceEvent(event); });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == presidentID_) showPresident();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_beremove_alliance&) {
        showLeaving("alliance_beremove_notify");
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_bedismiss_alliance&) {
        showLeaving("alliance_bedismiss_notify");
    });
    refreshHeader();
}

void AllianceViewController::addMenu() {
    UIListView& menu = list("list_menu");
    menu.addRow<AllianceMenuCell>().setData("alliance_battle", "icon_alliance_help.png",
                                            [this] { openWarHall(); });
    menu.addRow<AllianceMenuCell>().setData("alliance_shop", "icon_alliance_hub_shop.png",
                                            [] { openScreen(AllianceShopListRoute{}); });
    menu.addRow<AllianceMenuCell>().setData("alliance_resource_help", "icon_res_help.png",
                                            [] { openBuildingLayerByObjID(Build_Cate::Build_Market); });
    menu.addRow<AllianceMenuCell>().setData("alliance_reinfoce", "icon_alliance_hub_reinforce.png",
                                            [] { openScreen(AllianceSupportRoute{}); });
    menu.addRow<AllianceMenuCell>().setData("alliance_alliance_help", "icon_alliance_hub_help.png",
                                            [] { openScreen(AllianceHelpRoute{}); });
    menu.addRow<AllianceMenuCell>().setData("alliance_statistic_property", "icon_statistics.png",
                                            [] { openScreen(AlianceStaAndPropertyRoute{}); });
}

void AllianceViewController::onAllianceEvent(const AllianceEvent& event) {
    if (event.type != OperateType::CHANGE || event.aid != alliances().GetAllianceID().value_or(0)) return;
    refreshHeader();
}

void AllianceViewController::refreshHeader() {
    const AllianceRecord* alliance = alliances().GetAllianceInfo();
    if (!alliance) return;
    const tutorial::AllianceInfoPB& info = alliance->info;
    presidentID_ = info.presidentid();
    showPresident();
    label("lab_power_value").setText(numberText(static_cast<double>(info.power())));
    label("lab_members_value").setText(numberText(info.headcount()));
    label("lab_name").setText(fmt::format("({}){}", info.sign(), info.name()));
    label("lab_gift_level").setText(i18n("alliance_gift_level", {{"level", info.giftlevel()}}));
    allianceLook::showBadge(widget("panel_badge"), info);
}

void AllianceViewController::showPresident() {
    if (const auto* president = sharedMgr<OtherMgr>().GetPlayerData(presidentID_))
        label("lab_leader_value").setText(president->playername());
}

/// Before the member list has come there is nobody to write to, so nothing opens.
void AllianceViewController::mailAll() {
    const AllianceMembers* members = AllianceLogic::GetAllianceMemberList();
    if (!members) return;
    MailSendRoute route;
    for (const AllianceMember& member : *members)
        route.receivers.push_back(member->pid());
    openScreen(route);
}

void AllianceViewController::openWarHall() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    if (city && city->IsBuildingExist(Build_Cate::Build_WarHalls))
        openBuildingLayerByObjID(Build_Cate::Build_WarHalls, true);
    else
        ErrHandle::PopupTip({.content = i18n("tip_warhalls_tip")});
}

void AllianceViewController::showLeaving(std::string_view text) {
    openWindow<SimpleTipWindow>(SimpleTipWindow::Options{
        .title = i18n("btn_tittle_notity"), .content = i18n(text), .callback = [] { popToMain(); }});
}

}  // namespace lantern
