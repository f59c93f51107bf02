/*
 * Draws one market member in a reusable row and handles the taps on it. setData() stores the row,
 * turns the time left into an end moment and calls fill(), which redraws from row_ and OtherMgr; a
 * change event for the same player calls fill() again. A redraw stops the old countdown before
 * showNeed() may start another. The taps read row_ when they happen, so they act on the member now
 * shown.
 */
#include "app/views/resource/MarketCellLayer.h"

#include <cmath>

#include <fmt/core.h>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/resource/ResourceScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/main/MainEvents.h"
#include "base/Runtime.h"

namespace lantern {
namespace {

// The layout's pictures are img_res1 to img_res5; a sixth kind would not be drawn.
constexpr int resourceSlots = 5;

double now() {
    return runtime().clock.now();
}

// Both coordinates at -1 mark an exile. A missing point is a different case: it gives false here,
// and fill() disables the help button for it.
bool isExiled(const std::optional<WorldPoint>& point) {
    return point && point->x == -1 && point->y == -1;
}

void tellExiled() {
    openWindow<SimpleTipWindow>(
        SimpleTipWindow::Options{.title = i18n("tip_default_title"), .content = i18n("exile_err")});
}

}  // namespace

MarketCellLayer::MarketCellLayer() : LayoutView("zi_yuan_yuan_zhu_huadong.json") {
    widget("Panel_res").setVisible(false);
    // placeTimeAfter() moves this label, so its place in the layout is remembered before the first
    // move.
    timeHome_ = label("lab_restime").position();
    onClick(button("btn_help"), [this] { send(); });
    addWidgetTouchEventListener(label("lab_time"), [this] { jumpTo(); });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        // The comparison uses the member held now, so events for one shown earlier in this row are
        // ignored.
        if (event.type == OperateType::CHANGE && row_.data && event.PlayerID == row_.data->playerID) fill();
    });
}

void MarketCellLayer::setData(const MarketRow& row) {
    row_ = row;
    const bool asks =
        row_.resdata && row_.resdata->remaining() > 0 && row_.resdata->resourceidlist_size() > 0;
    // With 90 seconds left at clock 1000 the need ends at 1090, and a redraw at 1030 finds 60.
    // Zero stands for no need.
    needEnds_ = asks ? now() + static_cast<double>(row_.resdata->remaining()) : 0;
    setName(fmt::format("market_member_{}", row_.data ? row_.data->playerID : 0));
    fill();
}

void MarketCellLayer::fill() {
    // Comes first, or the countdown of the previous member would go on writing into this row.
    stopCountdown();
    // Cleared before the early returns below, so that a row without data or a known member does
    // not keep the last one's name and place.
    label("lab_name").setText("");
    label("lab_time").setText("");
    showNeed();
    button("btn_help").setButtonEnabled(row_.data && row_.data->point);
    if (!row_.data) return;
    const auto* member = sharedMgr<OtherMgr>().GetPlayerData(row_.data->playerID);
    // A later change event for this player fills in the rest.
    if (!member) return;
    label("lab_name").setText(member->playername());
    image("img_rank").setImage(objectIcon(member->alliancepost()));
    const WorldPoint point = row_.data->point.value_or(WorldPoint{});
    const bool exiled = isExiled(row_.data->point);
    // An exile is shown in red with a travel time of 0.
    label("lab_time")
        .setText(i18n("worldmap_position_time",
                      {{"K", point.kingdom},
                       {"X", point.x},
                       {"Y", point.y},
                       {"time", getTimeStringBySeconds(exiled ? 0 : row_.data->moveTime)}}));
    label("lab_time").setColor(exiled ? palette::red : palette::green);
}

/// Each draw hides the panel unless this very member asks, so a used row never shows another's need.
void MarketCellLayer::showNeed() {
    const bool asks = needEnds_ > now();
    widget("Panel_res").setVisible(asks);
    if (!asks) return;
    // needEnds_ lies ahead of the clock only if setData() found resdata, so it can be dereferenced
    // here.
    const auto& kinds = row_.resdata->resourceidlist();
    for (int slot = 0; slot < resourceSlots; ++slot) {
        Sprite& icon = image(fmt::format("img_res{}", slot + 1));
        // With two kinds, the first two pictures show and the other three are hidden.
        icon.setVisible(slot < kinds.size());
        if (slot < kinds.size()) icon.setImage(objectIcon(kinds[slot]));
    }
    placeTimeAfter(kinds.size());
    const auto tick = [this] {
        // Taken from the clock rather than counted down, so a late tick does not add up to a wrong
        // time.
        const double left = needEnds_ - now();
        if (left <= 0) {
            widget("Panel_res").setVisible(false);
            stopCountdown();
            return;
        }
        // Rounded up: 0.4 seconds left still reads as 1, and the panel is hidden once nothing is
        // left.
        label("lab_restime")
            .setText(i18n("need_res_time", {{"time", getTimeStringBySeconds(std::ceil(left))}}));
    };
    // Run once by hand, so the right time stands there before the first scheduled tick.
    tick();
    countdown_ = static_cast<int>(schedule(1, tick));
}

/// The time left follows the last resource asked for, in the place of the first picture left empty.
void MarketCellLayer::placeTimeAfter(int kinds) {
    Label& time = label("lab_restime");
    // Back to the start first, because the shift below is measured from the label's box in that
    // place.
    time.setPosition(timeHome_);
    // With all five pictures in use there is no empty one to move to.
    if (kinds >= resourceSlots) return;
    const Node& firstEmpty = image(fmt::format("img_res{}", kinds + 1));
    // Lines up the left edges. With the home at 300, the label's box starting at 280 and the empty
    // picture at 160, x becomes 180 and the box starts at 160.
    time.setX(timeHome_.x + firstEmpty.boundingBox().x - time.boundingBox().x);
}

void MarketCellLayer::stopCountdown() {
    // The exchange empties countdown_ as it hands over the id, so a second call does nothing.
    if (countdown_) stopAction(static_cast<ActionId>(*std::exchange(countdown_, std::nullopt)));
}

void MarketCellLayer::send() {
    if (!row_.data) return;
    if (isExiled(row_.data->point)) return tellExiled();
    const auto* city = sharedMgr<OtherMgr>().GetCityData(row_.data->playerID, row_.data->city);
    // While the city's data is not there, the tap has no effect.
    if (city) openScreen(MarketHelpRoute{*city});
}

void MarketCellLayer::jumpTo() {
    if (!row_.data || !row_.data->point) return;
    if (isExiled(row_.data->point)) return tellExiled();
    // Copied for the callback: by the time the player confirms, the row may hold another member.
    const WorldPoint point = *row_.data->point;
    openWindow<SimpleWindow>(SimpleWindow::Options{
        .title = i18n("market_jumpto_title"),
        .content = i18n("market_jumpto_content"),
        .coordinate =
            i18n("market_jumpto_coordinate", {{"K", point.kingdom}, {"X", point.x}, {"Y", point.y}}),
        .lBtnCallback = [point] {
            gViewEvent().dispatch(ViewEventEnum::event_tiaozhuang_world_change{.point = point});
            popToMain();
        }});
}

}  // namespace lantern
