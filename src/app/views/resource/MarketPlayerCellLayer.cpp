/*
 * Moves the own market row between two states: idle, where boxes can be ticked and sent, and an
 * open request, where a label counts down. setData starts from idle and opens the request that the
 * row carries, if any; the event for a received request opens it too, and the end of the countdown
 * leads back to idle. Entering either state stops the running countdown first, so two never write
 * to the label at once. chosen_ is rebuilt from the boxes on each toggle and is what request()
 * sends.
 */
#include "app/views/resource/MarketPlayerCellLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/config/alliance/AllianceLT.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "base/Runtime.h"
#include "framework/ui/UICheckBoxButton.h"

namespace lantern {
namespace {

struct Box {
    int resource;
    std::string_view name;
};

/// In the order that the chosen kinds are sent.
constexpr std::array boxes{Box{objectCateID::SILVER, "btn_check_silver"},
                           Box{objectCateID::FOOD, "btn_check_food"}, Box{objectCateID::ORE, "btn_check_ore"},
                           Box{objectCateID::STONE, "btn_check_stone"},
                           Box{objectCateID::WOOD, "btn_check_wood"}};
// Checked when the request is sent, not when a box is ticked: a third box can be ticked, but the
// button then opens a tip instead of sending.
constexpr std::size_t mostKinds = 2;

double now() {
    return runtime().clock.now();
}

}  // namespace

MarketPlayerCellLayer::MarketPlayerCellLayer() : LayoutView("player_zi_yuan_yuan_zhu_huadong.json") {
    setName("market_own");
    for (const Box& box : boxes)
        checkBox(box.name).onToggled([this](bool) { chosenChanged(); });
    onClick(button("btn_help"), [this] { request(); });
    // Only the event's arrival matters here; the time left is read from the alliance's list.
    // Without an own entry in it the row keeps its state.
    listen(gViewEvent(), [this](const ViewEventEnum::event_player_res_need_receive&) {
        const int own = sharedMgr<PlayerMgr>().GetPlayerid();
        for (const auto& need : sharedMgr<AllianceExtMgr>().GetAllMemberResList())
            if (need.playerid() == own) return enterOpenRequest(static_cast<double>(need.remaining()));
    });
}

void MarketPlayerCellLayer::setData(const MarketRow& row) {
    // The cell may still show an earlier row's request, so it is reset before the new one is
    // applied. A request with no time left is ignored by enterOpenRequest, which leaves the row
    // idle.
    enterIdle();
    if (const auto* own = sharedMgr<OtherMgr>().GetPlayerData(sharedMgr<PlayerMgr>().GetPlayerid())) {
        label("lab_name").setText(own->playername());
        image("img_rank").setImage(objectIcon(own->alliancepost()));
    }
    if (row.resdata) enterOpenRequest(static_cast<double>(row.resdata->remaining()));
}

void MarketPlayerCellLayer::enterIdle() {
    stopCountdown();
    chosen_.clear();
    const int open = lookup<AllianceLT>().GetResourceHelpTime().value_or(0);
    label("lab_desc").setText(i18n("lab_res_desc", {{"time", getTimeStringBySeconds(open)}}));
    for (const Box& box : boxes) {
        checkBox(box.name).setButtonEnabled(true);
        checkBox(box.name).setButtonSelected(false);
    }
    // Stays disabled until chosenChanged finds a ticked box.
    button("btn_help").setButtonEnabled(false);
}

/// The boxes of the kinds asked for stay ticked, and all stay locked until the request ends.
void MarketPlayerCellLayer::enterOpenRequest(double remaining) {
    if (remaining <= 0) return;
    stopCountdown();
    // The end is kept as a point in time, so late ticks do not add up to an error. With 90 left at
    // 1000 it is 1090; at 1030.4 there are 59.6 left, shown as 60.
    requestEnds_ = now() + remaining;
    const int own = sharedMgr<PlayerMgr>().GetPlayerid();
    // The kinds come from the alliance's list and not from chosen_, so a request made before this
    // cell existed is shown as well.
    std::vector<int> asked;
    for (const auto& need : sharedMgr<AllianceExtMgr>().GetAllMemberResList())
        if (need.playerid() == own) asked.assign(need.resourceidlist().begin(), need.resourceidlist().end());
    for (const Box& box : boxes) {
        checkBox(box.name).setButtonSelected(std::ranges::count(asked, box.resource) > 0);
        checkBox(box.name).setButtonEnabled(false);
    }
    button("btn_help").setButtonEnabled(false);
    const auto tick = [this] {
        const double left = requestEnds_ - now();
        if (left <= 0) return enterIdle();
        label("lab_desc")
            .setText(
                i18n("lab_already_request_res_time", {{"time", getTimeStringBySeconds(std::ceil(left))}}));
    };
    // Run once at once, or the label would keep its idle text until the first scheduled tick.
    tick();
    countdown_ = static_cast<int>(schedule(1, tick));
}

// The order follows boxes, not the order of ticking: wood ticked before silver is still sent after
// it.
void MarketPlayerCellLayer::chosenChanged() {
    chosen_.clear();
    for (const Box& box : boxes)
        if (checkBox(box.name).isButtonSelected()) chosen_.push_back(box.resource);
    button("btn_help").setButtonEnabled(!chosen_.empty());
}

void MarketPlayerCellLayer::request() {
    if (chosen_.empty()) return;
    if (chosen_.size() > mostKinds) {
        openWindow<SimpleTipWindow>(
            SimpleTipWindow::Options{.title = i18n("tip_default_title"), .content = i18n("tip_resnum_over")});
        return;
    }
    // The row does not lock itself here. That happens when the event for the received request
    // arrives.
    sharedMgr<AllianceExtMgr>().AlliancePlayerRequestResList(sharedMgr<PlayerMgr>().GetPlayerid(), chosen_);
}

// The id is cleared as it is used, so a second call does nothing.
void MarketPlayerCellLayer::stopCountdown() {
    if (countdown_) stopAction(static_cast<ActionId>(*std::exchange(countdown_, std::nullopt)));
}

}  // namespace lantern
