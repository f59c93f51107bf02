#include "app/logic/task/TaskLogic.h"

#include <algorithm>
#include <iterator>

#include "app/config/task/TaskLT.h"
#include "app/models/task/TaskMgr.h"

namespace lantern::TaskLogic {
namespace {

using enum EmpireTaskStates;

constexpr std::size_t MostFinishedShown = 5;

Tasks inState(const Tasks& tasks, EmpireTaskStates state) {
    Tasks matching;
    std::ranges::copy_if(tasks, std::back_inserter(matching),
                         [state](const TaskItem& task) { return task.is(state); });
    return matching;
}

Tasks empireTasks(EmpireTaskStates state) {
    const TaskCategoryRecord* record = sharedMgr<TaskMgr>().GetTaskList(objectCateID::EMPIRE_TASK);
    return record ? inState(record->TaskList, state) : Tasks{};
}

template <class Row>
std::optional<TaskItem> firstIn(const std::vector<const Row*>& order, const Tasks& tasks) {
    for (const Row* row : order) {
        const auto task = std::ranges::find(tasks, row->TaskID, &TaskItem::ObjectID);
        if (task != tasks.end()) return *task;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TaskItem> GetRecommendTask() {
    return SortTask(empireTasks(PendingQuest));
}

std::optional<TaskItem> GetrEecommendFinishTask() {
    return SortTask(empireTasks(FinishQuest));
}

std::optional<TaskItem> GetRecommendBattleTask() {
    return SortBattleTask(empireTasks(PendingQuest));
}

std::optional<TaskItem> GetFinishRecommendBattleTask() {
    return SortBattleTask(empireTasks(FinishQuest));
}

std::optional<TaskItem> SortTask(const Tasks& tasks) {
    return firstIn(lookup<TaskLT>().TaskIndex(), tasks);
}

std::optional<TaskItem> SortBattleTask(const Tasks& tasks) {
    return firstIn(lookup<TaskLT>().BattleTask(), tasks);
}

Tasks GetFinishedTask(const Tasks& tasks) {
    Tasks finished = inState(tasks, FinishQuest);
    if (finished.size() > MostFinishedShown)
        finished.erase(finished.begin() + MostFinishedShown, finished.end());
    return finished;
}

TasksByKind GetCTCList(const Tasks& tasks) {
    TasksByKind lists;
    for (const TaskItem& task : tasks) {
        const std::optional<EmpireTaskKinds> kind = lookup<TaskLT>().GetTaskType(task.ObjectID);
        if (kind == EmpireTaskKinds::construction) lists.construction.push_back(task);
        if (kind == EmpireTaskKinds::technology) lists.technology.push_back(task);
        if (kind == EmpireTaskKinds::collection) lists.collection.push_back(task);
    }
    return lists;
}

}  // namespace lantern::TaskLogic
