/*
 * Turns the stage's signals into two independent queues, each with its own timer. Notices follow a
 * repeating timer whose period is the life of one notice; rewards use a single-shot timer that
 * each reward sets again for the next. A dialogue holds up the notices only.
 */
#include "app/views/main/BottomPopControl.h"

#include "app/controllers/Stage.h"
#include "app/models/ModuleMgr.h"
#include "app/util/view/scene.h"
#include "app/views/main/BottomPopCompleteLayer.h"
#include "app/views/main/BottomPopLayer.h"
#include "engine/Engine.h"

namespace lantern {
namespace {

constexpr double rewardInterval = 0.5;
constexpr int slotCount = 5;
constexpr double slotStep = 50;

Vec2 placeOfSlot(int slot) {
    // The row is centred on slot 2 and odd slots hang lower: slot 0 lies at (-100, 0) from the
    // screen's centre, slot 1 at (-50, -50), slot 4 at (100, 0).
    constexpr int middle = slotCount / 2;
    return screenSize().center() + Vec2{slotStep * (slot - middle), -slotStep * (slot % 2)};
}

}  // namespace

BottomPopControl::BottomPopControl() {
    keep(stage().popInfo.connect([this](const PopInfo& info) { setPopInfo(info); }));
    keep(stage().popInfoDropped.connect([this] { stopBottomPop(); }));
    keep(stage().speechStarted.connect([this] { holdNotices(); }));
    keep(stage().speechEnded.connect([this] { resumeNotices(); }));
}

void BottomPopControl::setPopInfo(const PopInfo& info) {
    if (global().gameStatus != gameStatusEnum::Home) return;
    if (info.type == InfoType::GetItem) {
        // New rewards replace those still waiting, and popReward cancels the old timer, so two
        // runs never overlap.
        rewards_.assign(info.rewards.begin(), info.rewards.end());
        popReward();
    } else {
        notices_.push_back(noticeOf(info));
        // With the timer active, the notice waits for a later tick.
        if (!noticeTimer_.active()) resumeNotices();
    }
}

void BottomPopControl::stopBottomPop() {
    notices_.clear();
    noticeTimer_.cancel();
    rewards_.clear();
    rewardTimer_.cancel();
}

void BottomPopControl::updateInfoTable() {
    // The timer outlives the last notice by one tick, so a newcomer cannot appear over a notice
    // that is still showing.
    if (notices_.empty()) return noticeTimer_.cancel();
    shownNotice_ = std::move(notices_.front());
    notices_.pop_front();
    shown_ = weak(addWidgetToCurWindow(make<BottomPopLayer>(shownNotice_), DrawOrder::notice));
}

void BottomPopControl::holdNotices() {
    noticeTimer_.cancel();
    const NodePtr shown = shown_.lock();
    // A notice that has played to its end is not queued again.
    if (!shown || !shown->parent()) return;
    shown->removeSelf();
    notices_.push_front(shownNotice_);
}

void BottomPopControl::resumeNotices() {
    if (stage().dialogueUp() || notices_.empty()) return;
    noticeTimer_ = every(BottomPopLayer::lifeTime, [this] { updateInfoTable(); });
    updateInfoTable();
}

void BottomPopControl::popReward() {
    rewardTimer_.cancel();
    if (rewards_.empty()) return;
    addWidgetToCurWindow(make<BottomPopCompleteLayer>(rewards_.front(), placeOfSlot(slot_)),
                         DrawOrder::windowOverWindow);
    rewards_.pop_front();
    slot_ = (slot_ + 1) % slotCount;
    rewardTimer_ = after(rewardInterval, [this] { popReward(); });
}

}  // namespace lantern
