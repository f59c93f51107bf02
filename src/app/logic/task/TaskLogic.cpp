/*
 * Picks and groups tasks by the order and kinds that the task table gives. The recommending
 * functions pass the manager's empire tasks and a wanted state to firstIn, while the two sorting
 * functions pass the caller's own list without a state. A single pick is returned as a copy,
 * whereas GetCTCList returns pointers into its argument.
 */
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

const Tasks& allEmpireTasks() {
    // The function returns a reference, so the empty list must outlive the call; this one stands
    // in when the manager has no record of the category.
    static const Tasks none;
    const TaskCategoryRecord* record = sharedMgr<TaskMgr>().GetTaskList(objectCateID::EMPIRE_TASK);
    return record ? record->TaskList : none;
}

/// The first task of `tasks`, in `state` if one is given, that `order` lists, by the order. It sorts the
/// candidates once, and not at all when they come in id order, as the server sends them, so a long line of
/// tasks costs little more than a short one.
template <class Row>
std::optional<TaskItem> firstIn(const std::vector<const Row*>& order, const Tasks& tasks,
                                std::optional<EmpireTaskStates> state = std::nullopt) {
    std::vector<const TaskItem*> candidates;
    candidates.reserve(tasks.size());
    for (const TaskItem& task : tasks)
        if (!state || task.is(*state)) candidates.push_back(&task);
    // The binary search below needs ascending ids. Sorting pointers leaves the caller's list as it
    // was, and a stable sort keeps the earlier of two tasks with the same id in front.
    if (!std::ranges::is_sorted(candidates, {}, &TaskItem::ObjectID))
        std::ranges::stable_sort(candidates, {}, &TaskItem::ObjectID);
    // The order drives the search, not the tasks. With the order 30, 10, 20 and tasks 10 and 20,
    // the look-up of 30 fails and 10 is returned.
    for (const Row* row : order) {
        const auto found = std::ranges::lower_bound(candidates, row->TaskID, {}, &TaskItem::ObjectID);
        // lower_bound gives the first id that is not below the wanted one, so it may be the end or
        // a different task; both must be ruled out before the copy.
        if (found != candidates.end() && (*found)->ObjectID == row->TaskID) return **found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TaskItem> GetRecommendTask() {
    return firstIn(lookup<TaskLT>().TaskIndex(), allEmpireTasks(), PendingQuest);
}

std::optional<TaskItem> GetrEecommendFinishTask() {
    return firstIn(lookup<TaskLT>().TaskIndex(), allEmpireTasks(), FinishQuest);
}

std::optional<TaskItem> GetRecommendBattleTask() {
    return firstIn(lookup<TaskLT>().BattleTask(), allEmpireTasks(), PendingQuest);
}

std::optional<TaskItem> GetFinishRecommendBattleTask() {
    return firstIn(lookup<TaskLT>().BattleTask(), allEmpireTasks(), FinishQuest);
}

std::optional<TaskItem> SortTask(const Tasks& tasks) {
    return firstIn(lookup<TaskLT>().TaskIndex(), tasks);
}

std::optional<TaskItem> SortBattleTask(const Tasks& tasks) {
    return firstIn(lookup<TaskLT>().BattleTask(), tasks);
}

Tasks GetFinishedTask(const Tasks& tasks) {
    Tasks finished = inState(tasks, FinishQuest);
    // Without this test, a list shorter than five would form an iterator past its end. Of seven
    // finished tasks the last two are dropped, in the order of the given list and not the table's.
    if (finished.size() > MostFinishedShown)
        finished.erase(finished.begin() + MostFinishedShown, finished.end());
    return finished;
}

TasksByKind GetCTCList(const Tasks& tasks) {
    TasksByKind lists;
    const TaskLT& table = lookup<TaskLT>();
    for (const TaskItem& task : tasks) {
        // A task without a kind, or of a kind other than these three, lands in no list. The stored
        // pointers need `tasks` to outlive the result, so a temporary must not be passed.
        const std::optional<EmpireTaskKinds> kind = table.GetTaskType(task.ObjectID);
        if (kind == EmpireTaskKinds::construction) lists.construction.push_back(&task);
        if (kind == EmpireTaskKinds::technology) lists.technology.push_back(&task);
        if (kind == EmpireTaskKinds::collection) lists.collection.push_back(&task);
    }
    return lists;
}

}  // namespace lantern::TaskLogic
