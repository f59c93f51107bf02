#pragma once

#include <optional>
#include <vector>

#include "app/models/task/TaskItem.h"

/// Picks empire tasks for the screens. What comes first is the designers' order, not the server's, and a task
/// that an order does not list is never picked by it.
namespace lantern::TaskLogic {

using Tasks = std::vector<TaskItem>;
/// Tasks of a list that lives on, such as the manager's record, which holds still until its next change.
using TaskRefs = std::vector<const TaskItem*>;

struct TasksByKind {
    TaskRefs construction;
    TaskRefs technology;
    TaskRefs collection;
};

/// The first pending task, and the first that can be claimed.
std::optional<TaskItem> GetRecommendTask();
std::optional<TaskItem> GetrEecommendFinishTask();
/// The same in the order of battle tasks.
std::optional<TaskItem> GetRecommendBattleTask();
std::optional<TaskItem> GetFinishRecommendBattleTask();

/// The one of these that comes first, whatever its state.
std::optional<TaskItem> SortTask(const Tasks& tasks);
std::optional<TaskItem> SortBattleTask(const Tasks& tasks);

/// The first five that can be claimed.
Tasks GetFinishedTask(const Tasks& tasks);
/// The tasks by kind, each kind in the list's order; they point into `tasks`.
TasksByKind GetCTCList(const Tasks& tasks);

}  // namespace lantern::TaskLogic
