/*
 * Fills one row of the task hub from the record that TaskMgr holds for its category. `setUp`
 * writes the fixed parts, subscribes, and ends with a first `refresh`; after that a task event of
 * this category redraws the whole row, while the one-second tick reruns only `showTimes`. The
 * record is looked up again on each pass instead of being kept, and it may be null, so each use is
 * guarded. The time bar is the one child that the row holds a pointer to, and it exists only while
 * a quest runs.
 */
#include "app/views/task/TaskCell.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/LoadingBar/TimeLoadingBarBase.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/general/BadgeLayer.h"

namespace lantern {
namespace {

constexpr Size barSize{360, 30};
/// The badge stays within the row, which the list clips.
constexpr Vec2 badgeInset{20, 20};

// Any category other than the empire and daily ones gets the alliance icon.
std::string_view iconOf(int cateid) {
    switch (cateid) {
        case objectCateID::EMPIRE_TASK: return "icon_empire_quest.png";
        case objectCateID::DAILY_TASK: return "icon_quest.png";
        default: return "icon_alliance.png";
    }
}

// Absent time info counts as not running, so callers need to check only the record itself.
bool runs(const TimeInfo& timeInfo) {
    return timeInfo && timeInfo->interval() > 0;
}

void offerAlliances() {
    openWindow<SimpleTipWindow>(
        {.title = i18n("task_no_alliance_title"), .content = i18n("task_no_alliance_join"), .callback = [] {
             // The second screen opens only if the first call returns true.
             if (openScreen(AllianceCreateRoute{})) openScreen(NotJoinAllianceRoute{});
         }});
}

}  // namespace

TaskCell::TaskCell(int cateid) : LayoutView("ren_wu_jie_mian_huadong.json"), cateid_(cateid) {}

void TaskCell::setUp() {
    setName("task_cell_" + std::to_string(cateid_));
    image("img_icon").setImage(iconOf(cateid_));
    label("lab_name").setText(i18n("task_cate_" + std::to_string(cateid_)));
    onClick(button("btn_task"), [this] { open(); });
    listen(sharedMgr<TaskMgr>(), [this](const TaskEvent& event) {
        if (event.CateID == cateid_) refresh();
    });
    every(1, [this] { showTimes(); });
    refresh();
}

const TaskCategoryRecord* TaskCell::record() const {
    return sharedMgr<TaskMgr>().GetTaskList(cateid_);
}

// The bar takes its time info when it is made, so a redraw drops the old bar and builds a new one.
// `showTimes` has to come last, because it decides whether that new bar is visible.
void TaskCell::refresh() {
    const TaskCategoryRecord* shown = record();
    const bool hasQuests = shown && cateid_ != objectCateID::EMPIRE_TASK;
    // `bar_` becomes null before the widget goes, and stays null if no quest runs, so it does not
    // point at a removed bar.
    if (bar_) std::exchange(bar_, nullptr)->removeSelf();
    if (shown && runs(shown->timeInfo)) {
        bar_ =
            &addCentered(widget("panel_timer"),
                         make<TimeLoadingBarBase>(TimeLoadingBarBase::Options{
                             .timeInfo = shown->timeInfo, .size = barSize, .lbType = BarKind::round_edge}));
    }
    label("lab_unfinish_num")
        .setText(hasQuests ? i18n("task_unfinish_num", {{"count", shown->unFinishNum}}) : "");
    image("img_have_finish").setVisible(shown && shown->isFinished());
    BadgeLayer::showOn(button("btn_task"), sharedMgr<TaskMgr>().GetTaskFinishCount(cateid_), badgeInset);
    showTimes();
}

void TaskCell::showTimes() {
    const TaskCategoryRecord* shown = record();
    const bool resets = shown && shown->refreshTime && shown->refreshTime->remaining() > 0;
    const Amount left = resets ? shown->refreshTime->remaining() : 0;
    label("lab_lasttime")
        .setText(resets ? i18n("task_resets_time", {{"time", getTimeStringBySeconds(left)}}) : "");
    image("img_time_info_bg").setVisible(resets);
    // With no refresh time, the bar shows whenever a quest runs. With one, it also needs time
    // left: at 0 seconds remaining `resets` is false, and the bar is hidden even if the quest's
    // interval is above 0.
    const bool showsBar = shown && runs(shown->timeInfo) && !(shown->refreshTime && !resets);
    if (bar_) bar_->setVisible(showsBar);
}

void TaskCell::open() {
    if (cateid_ == objectCateID::EMPIRE_TASK) {
        openScreen(MainTaskRoute{});
    } else if (cateid_ == objectCateID::ALLIANCE_TASK && !AllianceLogic::CheckCurrPlayerInAlliance()) {
        offerAlliances();
    } else {
        openScreen(QuestListRoute{cateid_});
    }
}

}  // namespace lantern
