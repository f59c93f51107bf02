/*
 * Fills the block that recommends one task at the head of a list. setUp and each empire task event
 * call pick, which takes a finished task before a pending one, redraws the block and removes it
 * from the list when there is neither. The Picks given to the constructor supply both searches and
 * the progress text, so the battle variant reuses this flow and overrides only picture and detail.
 * A claim goes to TaskMgr, and its outcome returns as a task event.
 */
#include "app/views/task/RecommendTask.h"

#include "app/config/ItemLibClassify.h"
#include "app/config/task/TaskLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/logic/task/TaskLogic.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/task/taskPictures.h"
#include "app/views/task/taskRewards.h"
#include "base/Numbers.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr std::size_t mostRewards = 4;
constexpr int rewardColumns = 2;
constexpr Vec2 rewardStep{150, 46};

// Gives "(3/5)" for 3 of 5. Without a target, or with a target of 0, it is empty and pick does not
// write the progress label.
std::string progressOf(const TaskItem& task) {
    if (task.targetGroup.empty() || task.targetGroup.front().targetNum == 0) return {};
    const TaskItem::Target& target = task.targetGroup.front();
    return "(" + numberText(static_cast<double>(target.targetFinishNum)) + "/" +
           numberText(static_cast<double>(target.targetNum)) + ")";
}

}  // namespace

RecommendTask::RecommendTask(UIListView& list)
    : RecommendTask(list, {.finished = TaskLogic::GetrEecommendFinishTask,
                           .pending = TaskLogic::GetRecommendTask,
                           .progressKey = "task_recommende"}) {}

// The list is borrowed, not owned, and must outlive the block, because leaveList reaches back into
// it.
RecommendTask::RecommendTask(UIListView& list, Picks picks)
    : LayoutView("recommende_task.json"), list_(&list), picks_(std::move(picks)) {}

void RecommendTask::setUp() {
    onClick(button("button_show"), [this] {
        if (task_) openDetail(*task_);
    });
    onClick(button("button_goto"), [this] {
        if (task_) openDetail(*task_);
    });
    onClick(button("button_complete"), [this] { claim(); });
    listen(sharedMgr<TaskMgr>(), [this](const TaskEvent& event) {
        if (event.CateID == objectCateID::EMPIRE_TASK) pick();
    });
    // Called here and not in the constructor, where the virtual showPicture would resolve to this
    // class's version even for a battle block.
    pick();
}

void RecommendTask::pick() {
    const std::optional<TaskItem> finished = picks_.finished();
    // The pending search runs only when nothing is finished, so a reward waiting to be claimed
    // comes first.
    task_ = finished ? finished : picks_.pending();
    if (!task_) return leaveList();

    const bool isFinished = finished.has_value();
    button("button_complete").setVisible(isFinished);
    // claim disables this button, and the same block may go on to show the next task, so it is
    // enabled afresh.
    button("button_complete").setButtonEnabled(true);
    // A finished task is claimed, not gone to: the claim takes the go button's place.
    button("button_goto").setVisible(!isFinished);
    button("button_show").setVisible(!isFinished || picks_.showsDetailWhenFinished);
    const std::string progress = progressOf(*task_);
    if (!progress.empty()) label("label_recommend").setText(i18n(picks_.progressKey, {{"num", progress}}));
    label("label_title").setText(objectDescription(task_->ObjectID));
    showPicture(*task_);
    showRewards(*task_);
}

void RecommendTask::showPicture(const TaskItem& task) {
    showTaskPicture(widget("image_icon"), task.ObjectID);
}

void RecommendTask::openDetail(const TaskItem& task) {
    openScreen(TaskInfoRoute{task});
}

void RecommendTask::showRewards(const TaskItem& task) {
    Node& panel = widget("panel_rewards");
    // pick runs again on each event, so the old cells must go or the new ones would pile up on
    // them.
    panel.removeAllChildren();
    const std::vector<TaskReward> rewards = taskRewardsInOrder(task.ObjectID);
    // Rewards beyond the fourth are not shown, which keeps the grid at two rows of two.
    for (std::size_t n = 0; n < std::min(rewards.size(), mostRewards); ++n) {
        auto& cell = panel.add<LayoutView>("recommende_task_cell.json");
        const auto [id, amount] = rewards[n];
        const bool isGold = ItemLibClassify::GetCateIDOID(id) == objectCateID::GOLD;
        cell.image("image_icon").setImage(objectIcon(id, {.isBig = isGold}));
        cell.label("label_number").setText(numberText(static_cast<double>(amount)));
        // Left to right, the upper row first.
        const std::size_t rowIndex = n / rewardColumns;
        const double column = static_cast<double>(n % rewardColumns);
        const double row = static_cast<double>(rowIndex);
        // The height is measured from the top of the panel: n = 0 lands at x 0, 46 below the top,
        // and n = 3 at x 150, 92 below.
        cell.setPosition({column * rewardStep.x, panel.size().height - (row + 1) * rewardStep.y});
    }
}

void RecommendTask::claim() {
    if (!task_) return;
    // Disabled before the request goes out, so a second tap cannot claim the same task.
    button("button_complete").setButtonEnabled(false);
    WaitingView::startWaiting(button("button_complete"));
    // The block may have left the list by the time the waiting ends, so it is held weakly.
    WaitingView::whenEnded([block = weak(*this)] {
        if (const auto shown = block.lock()) shown->button("button_complete").setButtonEnabled(true);
    });
    sharedMgr<TaskMgr>().GetTaskReward(*task_);
}

// Finds the list item whose content is this block, since the block does not keep its own item.
void RecommendTask::leaveList() {
    needAddToParent_ = false;
    for (const auto& item : list_->getItems()) {
        if (item->getContent<RecommendTask>() != this) continue;
        list_->removeItem(*item);
        // Leaves at once: the removal changes the items being walked and may end this block, so
        // nothing of either is touched afterwards. That is also why needAddToParent_ is set first.
        return;
    }
}

// Differs from the base in its searches and text key, and hides the detail button once the battle
// task is finished.
RecommendBattleTask::RecommendBattleTask(UIListView& list)
    : RecommendTask(list, {.finished = TaskLogic::GetFinishRecommendBattleTask,
                           .pending = TaskLogic::GetRecommendBattleTask,
                           .progressKey = "task_battle",
                           .showsDetailWhenFinished = false}) {}

void RecommendBattleTask::showPicture(const TaskItem& task) {
    if (const BattleTaskRow* row = lookup<TaskLT>().GetBattleTaskByTaskID(task.ObjectID))
        picture_ = row->BuildID + ".png";
    if (!picture_.empty()) showTaskPicture(widget("image_icon"), picture_);
}

void RecommendBattleTask::openDetail(const TaskItem& task) {
    // Hands the detail screen the picture chosen in showPicture, which pick has run before a tap
    // can get here; with none chosen it passes nullopt.
    openScreen(TaskInfoRoute{task, picture_.empty() ? std::nullopt : std::optional(picture_)});
}

}  // namespace lantern
