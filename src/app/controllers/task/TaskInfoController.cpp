/*
 * Shows one empire task from the copy in its route and lets the player claim it once finished.
 * Loading fills the texts and the picture, then the reward list. The screen listens to no task
 * events, so the button's state is settled once, on opening.
 */
#include "app/controllers/task/TaskInfoController.h"

#include "app/models/task/TaskMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/task/TaskRewardRow.h"
#include "app/views/task/taskPictures.h"
#include "app/views/task/taskRewards.h"
#include "framework/ui/UIListView.h"

namespace lantern {

void TaskInfoController::viewDidLoad() {
    setTitle(i18n("task_cate_2610"));
    const int taskID = route_.task.ObjectID;
    label("lab_title").setText(objectName(taskID));
    label("lab_describe").setText(objectDescription(taskID));
    if (route_.picture)
        showTaskPicture(widget("img_icon"), *route_.picture);
    else
        showTaskPicture(widget("img_icon"), taskID);
    button("btn_info").setButtonEnabled(route_.task.is(EmpireTaskStates::FinishQuest));
    onClick(button("btn_info"), [this] {
        // The claim reads the task out of `route_`, which belongs to this screen, so it goes out
        // before the screen closes.
        sharedMgr<TaskMgr>().GetTaskReward(route_.task);
        close();
    });
    showRewards();
}

void TaskInfoController::showRewards() {
    UIListView& rewards = list("list_rewards");
    for (const auto& [id, amount] : taskRewardsInOrder(route_.task.ObjectID))
        rewards.addRow<TaskRewardRow>(id, amount);
    rewards.reload();
}

}  // namespace lantern
