/*
 * Runs a prize wheel as a small state machine driven by a repeating timer and by records from
 * RouletteMgr. A button sends the request and starts the spin; ticks move the highlight while the
 * record event reaches initData, which decides whether to stop, slow down or show the prize. The
 * controller keeps no copy of the record but reads it from the manager when needed. An active
 * timer_ is what counts as spinning, so it has to be cancelled before the buttons can be
 * refreshed. Cells are kept by slot index, which starts at 1.
 */
#include "app/controllers/roulette/RouletteController.h"

#include <fmt/core.h>
#include <array>

#include "app/constant/ErrDefine.h"
#include "app/constant/Sound.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/roulette/RouletteEvents.h"
#include "app/models/roulette/RouletteMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/deviceModel.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/util/view/scene.h"
#include "app/util/view/sounds.h"
#include "app/views/roulette/ItemIconCellLayer.h"
#include "app/views/roulette/RouletteRewardWindows.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

using enum RouletteType;
using objectCateID::CHIP_COIN;
using objectCateID::GOLD;

constexpr int slotCount = WholeDefine::RouletteItemCount;

// One stretch of the spin: the seconds between ticks and the ticks it lasts.
struct Phase {
    double time;
    int count;
};

/// The fast phase runs on, after its ticks, until the result is known and the highlight stands on the stop.
constexpr std::array<Phase, 7> actionConfig{
    {{0.02, 54}, {0.1, 9}, {0.2, 7}, {0.3, 5}, {0.4, 3}, {0.5, 2}, {0.5, 1}}};
// Phases are counted from 1, so actionConfig is read at the number less one. Used directly as an
// array index, the same 1 is the first slow phase.
constexpr std::size_t fastPhase = 1;
constexpr std::size_t lastPhase = actionConfig.size();
/// An answer that has not come by then will not come.
constexpr double replySeconds = 15;

RouletteMgr& roulette() {
    return sharedMgr<RouletteMgr>();
}

const tutorial::RoulettePB& record() {
    return roulette().getRouletteData();
}

}  // namespace

RouletteController::RouletteController() : SimpleControllerBase("roulette_main.json") {
    setTitle(i18n("roulette_title"));
    roulette().RequestRouletteList();
}

int RouletteController::getStopIndex(int index) {
    int slowTicks = 0;
    // The slow counts add up to 9 + 7 + 5 + 3 + 2 + 1 = 27 ticks. On a wheel of 12 slots, say, 27
    // leaves 3, so a prize on slot 2 gives 2 - 3 = -1, wrapped to 11; 27 steps from 11 end on 2.
    for (std::size_t phase = fastPhase; phase < lastPhase; ++phase)
        slowTicks += actionConfig[phase].count;
    const int stop = index - floorMod(slowTicks, slotCount);
    return stop <= 0 ? stop + slotCount : stop;
}

void RouletteController::viewDidLoad() {
    UIListView& holder = list("list_wheel");
    board_ = &holder.addRow<LayoutView>(isIPad() ? "rouletteipad.json" : "roulette.json");
    board_->setVisible(false);
    onClick(board_->button("btn_lucky"), [this] {
        roulette().RequestStartRoulette(RouletteBase);
        startRoulette();
    });
    onClick(board_->button("btn_gold"), [this] {
        roulette().RequestStartRoulette(RouletteEx);
        startRoulette();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_roulettedata_success&) { initData(); });
    keep(followAmount(GOLD, [this] { refreshPlayerProperty(); }));
    keep(followAmount(CHIP_COIN, [this] { refreshPlayerProperty(); }));
    refreshPlayerProperty();
}

void RouletteController::onCleanup() {
    SimpleControllerBase::onCleanup();
    timer_.cancel();
    watchdog_.cancel();
    stopAllDeffect();
}

void RouletteController::initData() {
    const tutorial::RoulettePB& data = record();
    if (data.err() == Err_None) {
        hasRecord_ = true;
        loadItemList();
        board_->label("lab_lucky_btn_count").setText(convertkDecimalStyle(data.basecost().value()));
        board_->label("lab_gold_btn_count").setText(convertkDecimalStyle(data.excost().value()));
        refreshPlayerProperty();
        board_->setVisible(true);
        // A prize already there in the first record is shown without a spin; in later records it
        // is the result the wheel must run to.
        if (data.rewardflag() && !firstInit_) {
            endRoulette();
        } else if (data.rewardflag()) {
            // Starting comes first because startRoulette clears canStop_ and arms the watchdog,
            // which would undo what setStopSign does.
            if (!isSpinning()) startRoulette();
            setStopSign();
        } else if (isSpinning()) {
            stopRoulette();
        }
    } else {
        stopRoulette();
    }
    firstInit_ = true;
}

/// A slot whose prize has changed in any way gets a new cell. Records beyond the board are left out.
void RouletteController::loadItemList() {
    const auto& slots = record().roulettelist();
    for (int place = 1; place <= std::min(slots.size(), slotCount); ++place) {
        const tutorial::RouletteSlotPB& slot = slots[place - 1];
        if (slot.index() < 1 || slot.index() > slotCount) continue;
        Slot& shown = itemListData_[slot.index()];
        const bool isSame = shown.layer && shown.key == slot.reward().key() &&
                            shown.value == slot.reward().value() && shown.rank == slot.rank();
        if (isSame) continue;
        if (shown.layer) shown.layer->removeSelf();
        // The highlight went with the old cell. With 0, setSelectItem has no former slot to clear
        // and updateAction starts again from slot 1.
        if (selectIndex_ == slot.index()) selectIndex_ = 0;

        auto& cell = addCentered(board_->widget(fmt::format("panl_item_{}", place)),
                                 make<ItemIconCellLayer>(ItemIconCellLayer::Params{
                                     .key = slot.reward().key(), .value = slot.reward().value()}));
        cell.setBkImage(ItemIconCellLayer::rankGround(slot.rank()));
        shown = {
            .layer = &cell, .key = slot.reward().key(), .value = slot.reward().value(), .rank = slot.rank()};
    }
}

void RouletteController::refreshPlayerProperty() {
    const Amount chips = ownedAmount(CHIP_COIN);
    const Amount gold = ownedGold();
    board_->label("lab_lucky_count").setText(convertSousandToK(static_cast<double>(chips)));
    board_->label("lab_gold_count").setText(convertSousandToK(static_cast<double>(gold)));
    // During a spin only the two counts change: going on would move the highlight to the record's
    // index and could enable the buttons.
    if (!hasRecord_ || isSpinning()) return;

    const tutorial::RoulettePB& data = record();
    UIPushButton& base = board_->button("btn_lucky");
    UIPushButton& extra = board_->button("btn_gold");
    if (data.rewardflag()) {
        base.setButtonEnabled(false);
        extra.setButtonEnabled(false);
        return;
    }
    setSelectItem(data.index());
    base.setButtonEnabled(data.basecost().value() <= chips);
    extra.setButtonEnabled(data.excost().value() <= gold);
}

void RouletteController::setSelectItem(int index) {
    if (index <= 0 || index > slotCount) index = 1;
    const auto slot = itemListData_.find(index);
    if (slot == itemListData_.end() || !slot->second.layer) return;
    // The old highlight goes off before the new one goes on, so choosing the same slot twice
    // leaves it lit.
    if (const auto previous = itemListData_.find(selectIndex_); previous != itemListData_.end())
        previous->second.layer->setSelected(false);
    slot->second.layer->setSelected(true);
    selectIndex_ = index;
}

void RouletteController::startRoulette() {
    board_->button("btn_lucky").setButtonEnabled(false);
    board_->button("btn_gold").setButtonEnabled(false);
    // A spin already running keeps its phase, tick count and watchdog.
    if (isSpinning()) return;
    playSoundDeffect(Sound::RouletteBegin, true);
    canStop_ = false;
    actionIndex_ = 0;
    updateAction();
    watchdog_ = after(replySeconds, [this] {
        if (!canStop_) stopRoulette();
    });
}

void RouletteController::updateAction() {
    timer_.cancel();
    ++actionIndex_;
    upCount_ = 0;
    if (actionIndex_ > lastPhase) return endRoulette();
    timer_ = every(actionConfig[actionIndex_ - 1].time, [this] { rouletteUpdate(); });
    if (selectIndex_ == 0) setSelectItem(1);
    if (actionIndex_ == lastPhase) {
        stopAllDeffect();
        playSoundDeffect(Sound::RouletteEnd);
    }
}

void RouletteController::rouletteUpdate() {
    ++upCount_;
    // The remainder is taken before 1 is added, so the last slot is followed by slot 1 and 0 does
    // not come up.
    setSelectItem(selectIndex_ % slotCount + 1);
    if (upCount_ < actionConfig[actionIndex_ - 1].count) return;
    // Slow phases move on once their ticks are done. The fast one also waits for canStop_ and for
    // stopIndex_, since the remaining 27 ticks are fixed and end on the prize only from there.
    if (actionIndex_ != fastPhase || (canStop_ && selectIndex_ == stopIndex_)) updateAction();
}

/// A result on no slot of the wheel could never be reached, and stops the wheel as a refusal does.
void RouletteController::setStopSign() {
    const int index = record().index();
    if (index < 1 || index > slotCount) return stopRoulette();
    canStop_ = true;
    stopIndex_ = getStopIndex(index);
    watchdog_.cancel();
}

/// Where it stands, as after a refusal.
void RouletteController::stopRoulette() {
    // The timer must go first, as refreshPlayerProperty leaves the highlight and buttons alone
    // while it is active.
    timer_.cancel();
    watchdog_.cancel();
    stopAllDeffect();
    refreshPlayerProperty();
}

void RouletteController::endRoulette() {
    timer_.cancel();
    watchdog_.cancel();
    const tutorial::RoulettePB& data = record();
    setSelectItem(data.index());
    const auto slot = itemListData_.find(data.index());
    // The extra window opens even when no cell matches, with rank 0; the basic one takes key and
    // value from the cell and so needs it.
    const int rank = slot == itemListData_.end() ? 0 : slot->second.rank;
    if (RouletteType{data.rewardtype()} == RouletteEx) {
        const std::vector<tutorial::SingleDataPB> others(data.exrewardlist().begin(),
                                                         data.exrewardlist().end());
        openWindow<RouletteExRewardWin>(RouletteExRewardWin::Prize{data.reward(), others, rank});
    } else if (slot != itemListData_.end()) {
        openWindow<RouletteBaseRewardWin>(
            RouletteBaseRewardWin::Prize{.key = slot->second.key, .value = slot->second.value, .rank = rank});
    }
}

}  // namespace lantern
