/*
 * Builds the two kinds of row in the empire task list, headings and tasks. A task row works on its
 * own TaskItem, whose state decides whether the claim button or the arrow is shown.
 */
#include "app/views/task/MainTaskBodyCell.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"

namespace lantern {

MainTaskHeadCell::MainTaskHeadCell(int kind) : LayoutView("di_guo_ren_wu_huadong_2.json") {
    // The kind becomes part of the text key, so kind 2 looks up "task_type_2".
    label("lab_name").setText(i18n("task_type_" + std::to_string(kind)));
}

MainTaskBodyCell::MainTaskBodyCell(TaskItem task)
    : LayoutView("di_guo_ren_wu_huadong_1.json"), task_(std::move(task)) {}

void MainTaskBodyCell::setUp() {
    label("lab_obj_name").setText(objectName(task_.ObjectID));
    label("lab_describe").setText(objectDescription(task_.ObjectID));
    const bool isFinished = task_.is(EmpireTaskStates::FinishQuest);
    button("btn_check").setVisible(isFinished);
    image("btn_to").setVisible(!isFinished);
    onClick(button("btn_show"), [this] { openScreen(TaskInfoRoute{task_}); });
    onClick(button("btn_check"), [this] { claim(); });
}

void MainTaskBodyCell::claim() {
    UIPushButton& check = button("btn_check");
    // Blocks a second claim while the first is under way.
    check.setButtonEnabled(false);
    WaitingView::startWaiting(check);
    // The row may be gone when the waiting ends, so the callback holds it weakly and does nothing
    // then.
    WaitingView::whenEnded([cell = weak(*this)] {
        if (const auto shown = cell.lock()) shown->button("btn_check").setButtonEnabled(true);
    });
    sharedMgr<TaskMgr>().GetTaskReward(task_);
}

}  // namespace lantern
