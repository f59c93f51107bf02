/*
 * Runs the window of the limited challenge from the record in TaskMgr, which the window reads
 * afresh instead of keeping a copy. Buttons send requests to the manager, and the answers come
 * back as view events that lead to redraw. redraw derives a phase from the record, fills the list
 * for it, sets the buttons and then starts the countdown, in that order. The ways out of the
 * window go through closeLayer, which gives the chat bubble its voice back.
 */
#include "app/views/task/LimitedChallengeLayer.h"

#include <algorithm>

#include "app/config/ItemLibClassify.h"
#include "app/config/task/TaskLT.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/WindowView/WindowBase.h"
#include "app/views/main/MainEvents.h"
#include "app/views/task/TaskViewEvents.h"
#include "base/Numbers.h"
#include "engine/Action.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr int firstChallenge = 6000;
constexpr double listHeight = 490;
constexpr double shortListHeight = 430;
constexpr int glowFrames = 10;
constexpr double glowFade = 0.7;

using Record = tutorial::LimitChallengePB;

// Null while the manager holds no table; phaseNow treats that as ready, and redraw then leaves the
// list empty.
const Record* record() {
    const auto& held = sharedMgr<TaskMgr>().getLimtChallengeTable();
    return held ? &*held : nullptr;
}

// Only the first target group is read. A task without one needs 0 and has done 0.
Amount neededOf(const tutorial::TaskPB& task) {
    return task.targetgroup().empty() ? 0 : task.targetgroup(0).targetnum();
}

Amount doneOf(const tutorial::TaskPB& task) {
    return task.targetgroup().empty() ? 0 : task.targetgroup(0).targetfinishnum();
}

// A count beyond the target still passes, such as 7 of 5, and so does a task without a target, as
// 0 <= 0.
bool isDone(const tutorial::TaskPB& task) {
    return neededOf(task) <= doneOf(task);
}

/// The name and time of the challenge, or its success.
class LimitedChallengeStartCell : public LayoutView {
public:
    explicit LimitedChallengeStartCell(const Record& shown)
        : LayoutView("limited_challenge_time_reward.json") {
        if (shown.isfinish()) {
            label("lab_name").setText(i18n("limited_lab_success_challenge"));
            label("lab_time").setVisible(false);
            return;
        }
        label("lab_name").setText(objectName(shown.id()));
        // Uses interval() because this cell, when not finished, is drawn only in the ready phase,
        // where remaining() is 0.
        const std::string time = getTimeStringBySeconds(static_cast<double>(shown.timeinfo().interval()));
        label("lab_time").setText(i18n("limited_lab_time_title", {{"time", time}}));
    }
};

/// One reward of the challenge.
class LimitedChallengeRewardRow : public LayoutView {
public:
    explicit LimitedChallengeRewardRow(const tutorial::SingleDataPB& reward)
        : LayoutView("limited_challenge_reward.json") {
        // The reward's key is the item id and its value the amount; the id alone selects name,
        // icon and frame.
        const int id = static_cast<int>(reward.key());
        const bool isGold = ItemLibClassify::GetCateIDOID(id) == objectCateID::GOLD;
        image("img_icon").setImage(objectIcon(id, {.isBig = isGold}));
        image("img_frame").setImage(ItemLibClassify::getQualityFrame(id));
        label("lab_name").setText(objectName(id));
        label("lab_count").setText(numberText(static_cast<double>(reward.value())));
    }
};

/// One goal of a running challenge, with the way to where it is done.
class LimitedChallengeCell : public LayoutView {
public:
    // Draws the texts from the task and keeps only its id, so the row does not depend on the
    // caller's list, which redraw drops when it ends.
    LimitedChallengeCell(const tutorial::TaskPB& task, std::function<void(int)> goTo)
        : LayoutView("limited_challenge_cell.json"), taskID_(task.taskid()), goTo_(std::move(goTo)) {
        label("lab_title").setText(objectName(taskID_));
        label("lab_desc").setText(objectDescription(taskID_));
        Label& progress = label("lab_progress");
        progress.setText("(" + numberText(static_cast<double>(doneOf(task))) + "/" +
                         numberText(static_cast<double>(neededOf(task))) + ")");
        if (isDone(task)) progress.setColor(palette::green);
        image("img_ok").setVisible(isDone(task));
        button("btn_goto").setVisible(!isDone(task));
    }

protected:
    void setUp() override {
        onClick(button("btn_goto"), [this] { goTo_(taskID_); });
    }

private:
    int taskID_;
    std::function<void(int)> goTo_;
};

}  // namespace

void LimitedChallengeLayer::setUp() {
    setName("limited_challenge");
    addWindowShade(*this);
    // Silences the chat bubble while the window is open. closeLayer sends the opposite, so a new
    // way out that skipped it would leave the bubble off.
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_chat{.state = false});
    sharedMgr<TaskMgr>().getLimtChallengeList();

    Node& start = button("btn_start");
    glow_ = &image("img_start_glow");
    // Two endless actions run side by side: the frames play while the opacity falls and rises in a
    // cycle of 1.4 s.
    glow_->runAction(forever(animate({numberedFrames("guide_build_", glowFrames)})));
    glow_->runAction(forever(sequence(fadeTo(glowFade, 0), fadeTo(glowFade, 255))));
    onClick(button("btn_close"), [this] { closeLayer(); });
    addBackEventView(*this, [this] { closeLayer(); });
    onClick(button("btn_start"), [] { sharedMgr<TaskMgr>().BeginLimtChallenge(); });
    onClick(button("btn_claim"), [this] { claim(); });
    start.setVisible(true);

    listen(gViewEvent(), [this](const ViewEventEnum::event_limit_challenge_list_receive&) { redraw(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_begin_limit_challenge_receive&) { redraw(); });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_limit_challenge_reward_receive&) { onRewardReceived(); });
    // Draws from the record already held, so the window has content before the answer to the list
    // request arrives.
    redraw();
}

void LimitedChallengeLayer::onCleanup() {
    // The ticker's callback holds a bare pointer to this window, so it must not outlive it.
    countdown_.cancel();
}

// The finish flag is tested before the time, so a challenge finished with time to spare can be
// claimed at once. No record, or an unfinished one with no time left, is ready.
LimitedChallengeLayer::Phase LimitedChallengeLayer::phaseNow() {
    const Record* shown = record();
    if (!shown) return Phase::ready;
    if (shown->isfinish()) return Phase::finished;
    return shown->timeinfo().remaining() != 0 ? Phase::running : Phase::ready;
}

void LimitedChallengeLayer::redraw() {
    UIListView& rows = list("list_challenge");
    rows.removeAllItems();
    const Record* shown = record();
    const Phase phase = phaseNow();
    if (shown && phase == Phase::running) {
        std::vector<tutorial::TaskPB> tasks(shown->tasklist().begin(), shown->tasklist().end());
        // Puts open goals first and keeps the order within both groups: A done, B open, C done, D
        // open becomes B, D, A, C. It works on a copy because the record is read only.
        std::ranges::stable_partition(tasks, [](const tutorial::TaskPB& task) { return !isDone(task); });
        for (const tutorial::TaskPB& task : tasks)
            rows.addRow<LimitedChallengeCell>(task, [this](int taskID) { goTo(taskID); });
    } else if (shown) {
        rows.addRow<LimitedChallengeStartCell>(*shown);
        for (const tutorial::SingleDataPB& reward : shown->reward())
            rows.addRow<LimitedChallengeRewardRow>(reward);
    }
    // The list gives up 60 of its height in the running phase, the one in which the remaining time
    // is shown.
    rows.setSize({rows.size().width, phase == Phase::running ? shortListHeight : listHeight});
    rows.reload();
    showPhase(phase);
    // Comes after showPhase, which can only hide the time label; showing it is left to
    // runCountdown.
    runCountdown();
}

void LimitedChallengeLayer::showPhase(Phase phase) {
    const bool isReady = phase == Phase::ready;
    button("btn_start").setVisible(isReady);
    glow_->setVisible(isReady);
    button("btn_claim").setVisible(phase == Phase::finished);
    // A running phase leaves the label alone here, since runCountdown decides by the seconds left.
    if (phase != Phase::running) label("lab_remaining_time").setVisible(false);
}

void LimitedChallengeLayer::runCountdown() {
    const Record* shown = record();
    const Amount remaining = shown ? shown->timeinfo().remaining() : 0;
    if (remaining <= 0 || phaseNow() == Phase::finished) return;
    counter_ = remaining;
    label("lab_remaining_time").setVisible(true);
    // Writes the time at once, as the ticker first fires a second later: 90 is shown now and 89
    // after the first second.
    tick();
    // On a later redraw the active ticker goes on with the new counter_, so the count never drops
    // twice a second.
    if (!countdown_.active())
        countdown_ = every(1, [this] {
            --counter_;
            tick();
        });
}

void LimitedChallengeLayer::tick() {
    // Running out only hides the label and stops the ticker. The goals stay listed until the next
    // redraw, since the phase comes from the record and not from this count.
    if (counter_ <= 0) {
        label("lab_remaining_time").setVisible(false);
        countdown_.cancel();
        return;
    }
    const std::string time = getTimeStringBySeconds(static_cast<double>(counter_));
    label("lab_remaining_time").setText(i18n("limited_lab_remaining_time", {{"time", time}}));
}

void LimitedChallengeLayer::onRewardReceived() {
    const Record* shown = record();
    // After a claim the record may already hold the next challenge, which is drawn in place. No
    // record or id 0 means that none follows, so the window says so and closes.
    if (shown && shown->id() != 0) return redraw();
    openWindow<SimpleTipWindow>({.content = i18n("tip_limittask_finish")});
    closeLayer();
}

void LimitedChallengeLayer::claim() {
    const Record* shown = record();
    // The state is checked again at the tap, so no claim is sent for a record that is missing or
    // unfinished.
    if (!shown || !shown->isfinish()) return;
    sharedMgr<TaskMgr>().getLimtChallengeReward();
    // Other challenges keep the window open and wait for onRewardReceived; the first one closes it
    // right after sending the claim.
    if (shown->id() != firstChallenge) return;
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_fire{});
    closeLayer();
    // Last, so that the speech bubble keeps away while the advisor leads to the recommended quest.
    openScreen(DoGuideRoute{guideID::op_Recommended});
}

void LimitedChallengeLayer::goTo(int taskID) {
    const TaskIndexRow* row = lookup<TaskLT>().GetLimitedChallengeIndexByTaskID(taskID);
    // A task without a row in the table has nowhere to lead, so the window stays open.
    if (!row) return;
    closeLayer();
    // Both fields must hold goto_world to mean the map; otherwise they name a building and the
    // level to bring it to. From closeLayer on, only the row and no member of the window is used.
    const bool isOnMap =
        row->BuildID == LimitedChallenge::goto_world && row->Lv == LimitedChallenge::goto_world;
    if (isOnMap)
        gViewEvent().dispatch(ViewEventEnum::event_tiaozhuang_world_change{});
    else
        buildBuildingToLevel(row->BuildID, row->Lv);
}

// Undoes the silence that setUp asked for. removeSelf stays last, so nothing here runs on a window
// already taken out.
void LimitedChallengeLayer::closeLayer() {
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_chat{.state = true});
    sharedMgr<ToDoMgr>().tipTag = true;
    removeSelf();
}

}  // namespace lantern
