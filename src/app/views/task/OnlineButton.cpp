/*
 * Shows the online chest from the task record in TaskMgr and claims it on a tap. Task events of
 * its category and changes of the main view redraw the chest through initData, while a one second
 * timer refreshes only the time text. The animation, the sparkles and the reply to a tap rest on
 * the same isCounting test, so they agree for a given record.
 */
#include "app/views/task/OnlineButton.h"

#include "app/controllers/general/WaitingView.h"
#include "app/logic/ErrHandle.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/main/MainEvents.h"
#include "engine/Armature.h"
#include "engine/Label.h"

namespace lantern {
namespace {

constexpr double chestScale = 0.8;
constexpr double outlineWidth = 2;

const TaskCategoryRecord* chestRecord() {
    return sharedMgr<TaskMgr>().GetTaskList(objectCateID::ONLINE_TASK);
}

// Looks at interval() and not at remaining(), so the local clock reaching zero does not open the
// chest. A record without time info is not counting.
bool isCounting(const TaskCategoryRecord* record) {
    return record && record->timeInfo && record->timeInfo->interval() > 0;
}

}  // namespace

void OnlineButton::setUp() {
    setName("online_button");
    Node& panel = widget("panel_animation");
    chest_ = &panel.add<Armature>("chest_animation.json");
    chest_->setScale(chestScale);
    chest_->setPosition(panel.size().center());
    // Playing and pausing at once holds the chest at the start of its animation.
    chest_->play("baoxiang01");
    chest_->pause();
    label("lab_online_time").setOutline(colors::black, outlineWidth);
    label("lab_online_time").setShadow(colors::black);
    onClick(button("btn_online"), [this] { claim(); });
    listen(sharedMgr<TaskMgr>(), [this](const TaskEvent& event) {
        if (event.CateID == objectCateID::ONLINE_TASK) initData();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_main_view_change&) { initData(); });
    every(1, [this] { showTime(); });
    initData();
}

void OnlineButton::initData() {
    // Cleared first, so an early return without a record leaves no old time standing.
    label("lab_online_time").setText("");
    const TaskCategoryRecord* record = chestRecord();
    if (!record) return;
    const bool counting = isCounting(record);
    if (counting) {
        chest_->play("baoxiang01");
        // Resets the chest when a new timer starts after it has been open.
        chest_->pause();
    } else if (!chest_->isPlaying()) {
        chest_->resume();
    }
    widget("panel_particul").setVisible(!counting);
    showTime();
}

void OnlineButton::showTime() {
    const TaskCategoryRecord* record = chestRecord();
    const bool counting = isCounting(record);
    // The time is read from the record on each call, so there is no local counter to keep in step.
    label("lab_online_time").setText(counting ? getTimeStringBySeconds(record->timeInfo->remaining()) : "");
}

void OnlineButton::claim() {
    const TaskCategoryRecord* record = chestRecord();
    // The empty check guards front() below, which has no valid result on an empty list.
    if (!record || record->TaskList.empty()) return;
    const TaskItem& chest = record->TaskList.front();
    if (isCounting(record)) {
        const std::string time = getTimeStringBySeconds(record->timeInfo->remaining());
        ErrHandle::PopupTip({.content = i18n("online_gift_wait", {{"time", time}})});
        return;
    }
    // Only the Collect state sends a claim; in other states the tap does nothing.
    if (!chest.is(TaskStates::Collect)) return;
    WaitingView::startWaitingWithWidget(button("btn_online"));
    chest.ReceiveReward();
}

}  // namespace lantern
