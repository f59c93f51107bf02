/*
 * Shows a resource tile and keeps its buttons and progress row in step with whoever gathers there.
 * state() works the situation out from block_ whenever it is asked, and showState() draws it,
 * starting or stopping the progress row as the player's own gathering begins or ends. A block
 * event swaps in the newer block first and then calls showState(). gathering_ tells whether the
 * progress row is running, while secondsLeft_ is set at its start and counted down locally by a
 * scheduled tick.
 */
#include "app/views/world/ResBlockInfoLayer.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/world/MarchController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/world/BlockData.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/world/CollectSureWindow.h"
#include "app/views/world/DetectCostWindow.h"
#include "app/views/world/mapRelation.h"
#include "framework/ui/UILoadingBar.h"
#include "protocol/proto/NotityDataPB.pb.h"

namespace lantern {
namespace {

constexpr int gatherGuideStep = 7;
constexpr double hour = 3600;

}  // namespace

// The block must not be null. The base is built before block_, so the title is read from the
// parameter before it is moved from.
ResBlockInfoLayer::ResBlockInfoLayer(std::shared_ptr<const BlockData> block)
    : WindowBase({.title = objectName(block->GetBlockID()),
                  .wType = WindowType::Medium,
                  .layout = "sjdt_tan_chu_kuang4.json"}),
      block_(std::move(block)) {
    setName("ResBlockInfoLayer");
    const TileResource left = block_->GetLastResource();
    label("lab_res_num").setText(i18n("worldmap_res_num", {{"res", objectName(left.key)}}));
    // A key of 0 names no resource, so the picture is left as the layout has it.
    if (left.key != 0) image("img_res").setImage(objectIcon(left.key));
    label("lab_res_amount").setText(groupedText(static_cast<double>(left.value)));

    addFavouriteButton(*this, block_->GetPoint(), objectName(block_->GetBlockID()));
    onClick(button("btn_main"), [this] { mainAction(); });
    onClick(button("btn_info"),
            [] { openWindow<WindowWithALabel>(i18n("block_info_title"), i18n("block_info_content")); });
    onClick(button("btn_data"), [this] {
        showPlayer(block_->playerID());
        closeWindow();
    });
    onClick(button("btn_detect"), [this] {
        openWindow<DetectCostWindow>(block_->GetPoint());
        closeWindow();
    });
    listen(sharedMgr<WorldMapMgr>(), [this](const BlockEvent& event) {
        if (event.point.x != block_->GetPoint().x || event.point.y != block_->GetPoint().y) return;
        // If the map no longer finds the tile, the last known block stays in use, so block_ does
        // not become null here.
        if (const auto fresh = sharedMgr<WorldMapMgr>().findPointData(block_->GetPoint())) block_ = fresh;
        showState();
    });
    showState();
}

// The guide runs the same mainAction() as a press on the button, and holds the button weakly so
// that it does not keep it alive.
void ResBlockInfoLayer::setUp() {
    openScreen(GuideTargetRoute{guideID::op_Gather, gatherGuideStep, weak<Node>(button("btn_main")),
                                [this] { mainAction(); }});
}

ResBlockInfoLayer::State ResBlockInfoLayer::state() const {
    const auto gathering = block_->gatherData();
    const int gatherer = gathering ? gathering->armyInfo.playerID : 0;
    // A tile without gather data and one whose army has player id 0 are treated alike, as free.
    if (gatherer == 0) return State::free;
    switch (relationTo(gatherer)) {
        case Relation::own: return State::mine;
        case Relation::allied: return State::allied;
        case Relation::other: break;
    }
    return State::other;
}

void ResBlockInfoLayer::showState() {
    const State now = state();
    // The end of the own gathering comes first, so that the new state's row is the one that shows.
    if (now != State::mine && gathering_) stopProgress();
    Label& occupant = label("lab_occupant");
    if (now == State::free) {
        occupant.setText(i18n("worldmap_no_owner"));
    } else {
        // The gather data is not checked here because state() returns something other than free
        // only when there is some.
        const int gatherer = block_->gatherData()->armyInfo.playerID;
        const auto* record = sharedMgr<OtherMgr>().GetPlayerData(gatherer);
        std::string name = record ? record->playername() : std::to_string(gatherer);
        // A player Rex with the tag ABC reads "(ABC)Rex"; without a tag it is just "Rex", and
        // without a record the player's id.
        if (record && !record->alliancetay().empty()) name = "(" + record->alliancetay() + ")" + name;
        occupant.setText(name);
    }
    occupant.setColor(now == State::mine || now == State::allied ? Color(255, 255, 255)
                                                                 : Color(255, 184, 168));

    UIPushButton& main = button("btn_main");
    // An ally's gathering can be neither attacked nor called back, so the main button goes away.
    main.setVisible(now != State::allied);
    label("btn_main_label")
        .setText(i18n(now == State::mine    ? "btn_title_back_to_city"
                      : now == State::other ? "btn_title_attack"
                                            : "btn_title_occupied"));
    image("btn_main_icon").setImage(now == State::mine ? "icon_back.png" : "icon_attack.png");
    button("btn_data").setVisible(now == State::allied || now == State::other);
    button("btn_detect").setVisible(now == State::allied || now == State::other);
    // The flag keeps a block event during the gathering from starting the countdown over.
    if (now == State::mine && !gathering_) startProgress();
}

void ResBlockInfoLayer::startProgress() {
    gathering_ = true;
    const auto gathering = block_->gatherData();
    widget("panel_progress").setVisible(true);
    image("img_gather_res").setImage(objectIcon(block_->GetLastResource().key));
    const double left = std::max(0.0, static_cast<double>(gathering->maxGather) - gathering->resource);
    // The speed is per hour: with 1000 to gather, 400 gathered and a speed of 1200, 600 / 1200 *
    // 3600 gives 1800 seconds. A speed of 0 or less gives 0 and avoids the division.
    secondsLeft_ = gathering->gatherSpeed > 0 ? std::floor(left / gathering->gatherSpeed * hour) : 0;
    // The time stays hidden until the first scheduled tick, a second later.
    label("lab_gather_time").setVisible(false);
    tickProgress();
    schedule(1, [this] {
        // Once stopProgress() has cleared the flag, a tick neither counts down nor draws.
        if (!gathering_) return;
        --secondsLeft_;
        tickProgress();
        label("lab_gather_time").setVisible(true);
    });
}

void ResBlockInfoLayer::tickProgress() {
    const auto gathering = block_->gatherData();
    // A newer block may have no gatherer left by the time a tick comes, so this is checked before
    // the data is used.
    if (!gathering || gathering->armyInfo.playerID == 0) return stopProgress();
    const double gathered = std::floor(gathering->resource);
    // At least 1, so that a maximum of 0 does not divide by zero. With 250 of 1000 gathered the
    // bar stands at 25, and it is held at 100 if the amount runs over.
    const double total = static_cast<double>(std::max<Amount>(1, gathering->maxGather));
    progress("bar_gather").setPercent(std::min(100.0, gathered / total * 100));
    label("lab_gather")
        .setText(i18n("resource_carry_value", {{"value", gathered}, {"total", gathering->maxGather}}));
    // The count itself may pass below 0 while the row still runs; only the shown time is held at
    // 0.
    label("lab_gather_time").setText(convertTimeToTimeAfterString(std::max(0.0, secondsLeft_)));
}

// Puts the main button back to its look for a free tile. showState() calls this before it sets the
// button for the new state; when a tick calls it, this look stays until the next showState().
void ResBlockInfoLayer::stopProgress() {
    gathering_ = false;
    widget("panel_progress").setVisible(false);
    label("btn_main_label").setText(i18n("btn_title_occupied"));
    image("btn_main_icon").setImage("icon_attack.png");
}

// The state is worked out again at the press, from the latest block. Only the player's own
// gathering is called back, by its army id; otherwise a march to the tile begins.
void ResBlockInfoLayer::mainAction() {
    if (state() == State::mine) {
        sharedMgr<ArmyMgr>().ReqCallBackArmy(block_->gatherData()->armyInfo.armyID);
    } else {
        MarchController::March({.point = block_->GetPoint(), .blockData = block_});
    }
    closeWindow();
}

}  // namespace lantern
