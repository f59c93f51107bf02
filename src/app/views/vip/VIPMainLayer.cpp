#include "app/views/vip/VIPMainLayer.h"

#include <algorithm>
#include <string>

#include "app/config/vip/VIPLT.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/controllers/vip/VipScreens.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {
namespace {

constexpr double SegmentPercent = 100.0 / VipMaxLv;
/// Between the bar's track and its fill.
constexpr double BarMargin = 3;

int vipLevel() {
    return static_cast<int>(std::clamp<Amount>(ownedAmount(objectCateID::VIP_LV), 0, VipMaxLv));
}

/// The total at which a level starts: what all the levels below it take.
Amount levelStart(int level) {
    Amount total = 0;
    for (int below = 0; below < level; ++below)
        total += lookup<VIPLT>().GetEXP(below).value_or(0);
    return total;
}

/// Ten equal segments, one for each level below the top; within one, the share of its points.
double barPercent(int level, Amount exp) {
    if (level >= VipMaxLv) return 100;
    const Amount span = lookup<VIPLT>().GetEXP(level).value_or(0);
    const double within = span > 0 ? static_cast<double>(exp) / static_cast<double>(span) : 0;
    return std::min(100.0, SegmentPercent * (level + std::min(1.0, within)));
}

/// The VIP points in one day's login reward.
std::optional<Amount> loginPoints(int day) {
    const auto reward = lookup<VIPLT>().GetVIPReward(day, DailyLoginCate::DailyLogin_VIP);
    if (!reward) return std::nullopt;
    const auto found = reward->find(objectCateID::VIP_EXP);
    if (found == reward->end()) return std::nullopt;
    return found->second;
}

void openShop(int managerID) {
    openScreen(PropGetRoute{.managerid = managerID, .title = objectName(managerID), .isCanUse = true});
}

}  // namespace

VIPMainLayer::VIPMainLayer() : LayoutView("VIP.json") {
    bindButtons();
    showScale();
    showLoginPoints();
    placeTips();
    refreshVIPLV();
    timeUpdate();

    keep(followAmount(objectCateID::VIP_EXP, [this] { refreshVIPEXP(); }));
    keep(followAmount(objectCateID::VIP_LV, [this] { refreshVIPLV(); }));
    every(1, [this] { timeUpdate(); });
    // The login record may come after the screen opened: its days show as soon as it does.
    listen(gViewEvent(), [this](const ViewEventEnum::event_dailylogindata_success& event) {
        if (event.cate == DailyLoginCate::DailyLogin_VIP) showLoginPoints();
    });
}

void VIPMainLayer::bindButtons() {
    onClick(button("Button_addexp"), [] { openShop(objectCateID::VIP_GET_EXP_SHOP_ITEM); });
    onClick(button("Button_openvip"), [] { openShop(objectCateID::VIP_ACTIVITY_SHOP_ITEM); });
    for (int level = 1; level <= VipMaxLv; ++level) {
        UIPushButton& badge = button("Button_VIP" + std::to_string(level));
        badge.setSwallowsTouches(false);
        onClick(badge, [tag = badge.tag()] { openScreen(VIPLVDetailRoute{tag}); });
    }
}

void VIPMainLayer::showScale() {
    for (int level = 0; level <= VipMaxLv; ++level)
        label("Label_vip" + std::to_string(level))
            .setText("(" + convertkDecimalStyle(levelStart(level)) + ")");

    Node& marker = image("ImageView_curexp");
    marker.add<ParticleSystem>("jindutiaolizi_blue.plist")
        .setPosition({marker.size().width / 2, marker.size().height / 2});
}

void VIPMainLayer::refreshVIPEXP() {
    const int level = vipLevel();
    const Amount exp = ownedAmount(objectCateID::VIP_EXP);
    label("Label_total_point_value").setText(convertkDecimalStyle(levelStart(level) + exp));
    const double percent = barPercent(level, exp);
    progress("LoadingBar_vipexp").setPercent(percent);
    placeMarker(percent);
}

void VIPMainLayer::refreshVIPLV() {
    const int level = vipLevel();
    label("Label_cur_vipvalue").setText(std::to_string(level));
    refreshVIPEXP();
    for (int reached = 1; reached <= level; ++reached)
        image("img_lock_" + std::to_string(reached)).setVisible(false);
}

/// Without an activation the row says so, in the profile's words, rather than counting down from nothing.
void VIPMainLayer::timeUpdate() {
    if (!VipLogic::IsVipActive()) {
        label("Label_lefttime").setText(i18n("player_info_title_vip"));
        label("Label_timevalue").setText(i18n("player_info_no_vip"));
        return;
    }
    label("Label_lefttime").setText(i18n("vip_remaining_time"));
    const TimeInfo active = VipLogic::GetActiveTime();
    label("Label_timevalue").setText(getTimeStringBySeconds(static_cast<double>(active->remaining())));
}

void VIPMainLayer::showLoginPoints() {
    const int lastDay = lookup<VIPLT>().GetVIPLoginMaxDay(DailyLoginCate::DailyLogin_VIP);
    const int day = std::clamp(sharedMgr<PlayerMgr>().GetSerialLoginDays(), 1, std::max(1, lastDay));
    const int nextDay = std::min(day + 1, std::max(1, lastDay));
    label("Label_serial_login_value").setText(std::to_string(day));
    label("Label_cur_login_value").setText(std::to_string(loginPoints(day).value_or(0)));
    const Amount tomorrow = loginPoints(nextDay).value_or(loginPoints(lastDay).value_or(0));
    label("Label_next_login_value").setText(std::to_string(tomorrow));
}

/// The second tip follows the first at once, however many lines the first takes in this language.
void VIPMainLayer::placeTips() {
    Label& first = label("Label_Tips1");
    Label& second = label("Label_Tips2");
    const double spare = first.size().height - first.textSize().height;
    if (spare <= 0) return;
    first.setBox({first.size().width, first.textSize().height});
    first.setY(first.position().y + spare / 2);
    second.setY(second.position().y + spare);
}

/// The marker and the bar lie in different boxes of the layout, so the marker is moved by what parts it from
/// its place on the screen.
void VIPMainLayer::placeMarker(double percent) {
    const Node& bar = widget("panel_vipexp");
    Node& marker = image("ImageView_curexp");
    const double fillWidth = bar.size().width - 2 * BarMargin;
    const double reach = fillWidth * percent / 100;
    const double wanted =
        bar.toScreen({BarMargin + progress("LoadingBar_vipexp").fromLeft(reach, fillWidth), 0}).x;
    const double standing = marker.toScreen({marker.size().width / 2, 0}).x;
    marker.setX(marker.position().x + wanted - standing);
}

}  // namespace lantern
