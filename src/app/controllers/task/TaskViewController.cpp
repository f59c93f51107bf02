/*
 * Fills the task list once, on loading: two recommendation blocks, if they want a place, then a
 * row for each task category. The daily row also gets a guide pointer, which is sent again at each
 * change of the daily tasks. Whether it hides depends on the daily record's running time.
 */
#include "app/controllers/task/TaskViewController.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/models/task/TaskEvents.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/task/RecommendTask.h"
#include "app/views/task/TaskCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

template <class Block>
void addBlock(UIListView& list) {
    // The block is built first because only the finished block can tell whether it wants a place
    // in the list.
    const auto block = make<Block>(list);
    if (block->needAddToParent()) list.insertRowView(block);
}

}  // namespace

void TaskViewController::viewDidLoad() {
    setTitle(i18n("task_title"));
    UIListView& tasks = list("list_tasks");
    addBlock<RecommendTask>(tasks);
    addBlock<RecommendBattleTask>(tasks);
    for (const int cateid : TaskMgr::GetAllTaskCateID()) {
        auto& cell = tasks.addRow<TaskCell>(cateid);
        if (cateid == objectCateID::DAILY_TASK) leadToDaily(cell);
    }
    tasks.reload();
}

/// Until the player has begun a daily quest, the advisor says how and a hand points at the category.
void TaskViewController::leadToDaily(TaskCell& cell) {
    // The row is held weakly, as the listener keeps this closure and must not keep the row alive.
    // `needHide` is worked out anew at each call, so the same closure first shows the pointer and
    // later hides it.
    const auto point = [row = weak(cell)] {
        openScreen(GuidePointerRoute{
            .guide = guideID::op_FinishDailyQuest, .widget = row, .needHide = isDailyUnderWay()});
    };
    point();
    if (!isDailyUnderWay()) openScreen(GuideDialogueRoute{.guide = guideID::op_FinishDailyQuest});
    listen(sharedMgr<TaskMgr>(), [point](const TaskEvent& event) {
        if (event.CateID == objectCateID::DAILY_TASK) point();
    });
}

bool TaskViewController::isDailyUnderWay() {
    const TaskCategoryRecord* daily = sharedMgr<TaskMgr>().GetTaskList(objectCateID::DAILY_TASK);
    return daily && daily->timeInfo && daily->timeInfo->interval() > 0;
}

}  // namespace lantern
