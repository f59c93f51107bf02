#include "app/controllers/task/TaskViewController.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/task/RecommendTask.h"
#include "app/views/task/TaskCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

template <class Block>
void addBlock(UIListView& list) {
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
        if (cateid != objectCateID::DAILY_TASK) continue;
        openScreen(GuidePointerRoute{.guide = guideID::op_FinishDailyQuest, .widget = weak(cell)});
        openScreen(GuideDialogueRoute{.guide = guideID::op_FinishDailyQuest});
    }
    tasks.reload();
}

}  // namespace lantern
