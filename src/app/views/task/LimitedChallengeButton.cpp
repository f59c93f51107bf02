/*
 * Paints the challenge button from the record that TaskMgr holds. setUp asks the manager for the
 * list and paints at once from what is already there; later events come back through initData,
 * which reads the finish flag and the time left and sets countdown, badge and bounce to match. The
 * seconds are counted down locally in counter_ between records. icon_ and home_ must be set before
 * the first initData, since the badge and the bounce work on them.
 */
#include "app/views/task/LimitedChallengeButton.h"

#include <algorithm>

#include "app/models/PopInfo.h"
#include "app/models/Presenter.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/view/input.h"
#include "app/views/general/BadgeLayer.h"
#include "app/views/main/MainEvents.h"
#include "app/views/task/TaskViewEvents.h"
#include "app/views/task/openChallenge.h"
#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr double iconScale = 0.85;
constexpr double bounceHeight = 50;
constexpr double bounceSeconds = 0.2;
constexpr double bounceRest = 3;

// Null while the manager holds no table. announceReached and showBadge use the result unchecked,
// because initData calls them only after its own null test.
const tutorial::LimitChallengePB* record() {
    const auto& held = sharedMgr<TaskMgr>().getLimtChallengeTable();
    return held ? &*held : nullptr;
}

// Only the first target group counts, and a goal without one is done. With a target of 5, a count
// of 4 is open and 5 is done.
bool isDone(const tutorial::TaskPB& task) {
    if (task.targetgroup().empty()) return true;
    return task.targetgroup(0).targetfinishnum() >= task.targetgroup(0).targetnum();
}

}  // namespace

void LimitedChallengeButton::setUp() {
    setName("limited_challenge_button");
    Node& panel = widget("panel_animation");
    auto& icon = panel.add<Sprite>("limitguid.png");
    icon.setScale(iconScale);
    // Kept because the hops move the icon relative to where it is; stopBounce needs a fixed point
    // to return to.
    home_ = panel.size().center();
    icon.setPosition(home_);
    icon_ = &icon;
    label("lab_online_time").setOutline(colors::black, 2);
    label("lab_online_time").setShadow(colors::black);
    onClick(button("btn_online"), [] { openLimitedChallenge(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_limit_challenge_list_receive&) { initData(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_limit_challenge_reward_receive&) {
        // Stopped here as well because initData returns early when there is no record, which would
        // leave the icon hopping.
        stopBounce();
        initData();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_limit_challenge_close_button& event) {
        button("btn_online").setButtonEnabled(event.state);
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_main_view_change&) { initData(); });
    sharedMgr<TaskMgr>().getLimtChallengeList();
    initData();
}

void LimitedChallengeButton::initData() {
    const tutorial::LimitChallengePB* shown = record();
    if (!shown) return;
    const Amount remaining = shown->timeinfo().remaining();
    if (shown->isfinish()) {
        showBadge();
        label("lab_online_time").setText("");
        countdown_.cancel();
        startBounce();
    }
    if (remaining != 0) {
        announceReached();
        counter_ = remaining;
        label("lab_online_time").setText(getTimeStringBySeconds(static_cast<double>(counter_)));
        // A running ticker is kept and only counter_ is replaced, so repeated records never stack
        // two timers.
        if (!countdown_.active()) countdown_ = every(1, [this] { tick(); });
        showBadge();
        stopBounce();
    }
    if (!shown->isfinish() && remaining == 0) {
        // Clears the notices, so that the same task ids can be announced again in the next run.
        for (const tutorial::TaskPB& task : shown->tasklist())
            announced_[task.taskid()] = false;
        // A challenge not yet begun has no time running, whatever the one before had left.
        countdown_.cancel();
        label("lab_online_time").setText("");
        stopBounce();
        showBadge();
    }
}

void LimitedChallengeButton::announceReached() {
    for (const tutorial::TaskPB& task : record()->tasklist()) {
        // An id not seen before enters the map as false, so its first reached record gives a
        // notice and later ones stay silent.
        if (!isDone(task) || announced_[task.taskid()]) continue;
        announced_[task.taskid()] = true;
        presenter().setPopInfo({.type = InfoType::LimitedChallenge, .itemID = task.taskid()});
    }
}

void LimitedChallengeButton::showBadge() {
    const tutorial::LimitChallengePB* shown = record();
    const auto left =
        std::ranges::count_if(shown->tasklist(), [](const auto& task) { return !isDone(task); });
    // Goals are counted only while time runs: with three goals and one done the badge gets 2, but
    // 0 once remaining is 0.
    const bool counts = left > 0 && shown->timeinfo().remaining() != 0;
    BadgeLayer::showOn(*icon_->parent(), counts ? static_cast<int>(left) : 0);
}

void LimitedChallengeButton::tick() {
    --counter_;
    // From 1 the count drops to 0, which clears the text and ends the ticker; the badge stays as
    // it is until initData runs again.
    if (counter_ > 0)
        return label("lab_online_time").setText(getTimeStringBySeconds(static_cast<double>(counter_)));
    label("lab_online_time").setText("");
    countdown_.cancel();
}

void LimitedChallengeButton::startBounce() {
    // Without this a second call would add another endless hop to the first. One round is two hops
    // of 0.4 s and a rest of 3 s.
    stopBounce();
    const Action hop =
        sequence(moveBy(bounceSeconds, {0, bounceHeight}), moveBy(bounceSeconds, {0, -bounceHeight}));
    icon_->runAction(forever(sequence(repeat(hop, 2), delay(bounceRest))));
}

void LimitedChallengeButton::stopBounce() {
    icon_->stopAllActions();
    icon_->setPosition(home_);
}

}  // namespace lantern
