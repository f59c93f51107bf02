/*
 * Loads the task, quest and event tables and serves them in two ways: by id through indexes, and
 * by position through ordered lists. Id lookups go through rowOrLog(), which logs a miss, while
 * searches in the ordered lists return null silently. Prizes of tasks and solo events are kept as
 * text and parsed by ArrToMap() on each call; quest rewards are read as they stand.
 */
#include "app/config/task/TaskLT.h"

#include <algorithm>

#include "app/constant/objectCateID.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/split.h"

namespace lantern {
namespace {

template <class Row>
std::vector<const Row*> inOrder(const std::vector<Row>& rows) {
    const KeyIndex<Row> byPosition = indexBy(rows, &Row::Index);
    std::vector<const Row*> order;
    // Positions count from 1 and the walk ends at the first gap: rows at 1, 2 and 4 yield only the
    // first two, and a row at 0 is left out.
    for (int position = 1; byPosition.contains(position); ++position)
        order.push_back(byPosition.at(position));
    return order;
}

template <class Row>
const Row* findTask(const std::vector<const Row*>& order, int taskID) {
    // The list is sorted by position, not by task id, so the search has to be linear. If a task
    // stands at several positions, the earliest is returned.
    const auto row = std::ranges::find(order, taskID, &Row::TaskID);
    return row == order.end() ? nullptr : *row;
}

template <class Row>
const Row* rowOrLog(const KeyIndex<Row>& index, int taskID) {
    const Row* row = findRow(index, taskID);
    if (!row) logInfo("任务ID不存在taskID={}", taskID);
    return row;
}

// Translates the row number of the refresh table into the task category used as key. Any other row
// number is logged and filed under 0.
int categoryOf(const QuestRefreshRow& row) {
    if (row.Index == 0) return objectCateID::DAILY_TASK;
    if (row.Index == 1) return objectCateID::ALLIANCE_TASK;
    logInfo("任务刷新表 数据出错，请检查～");
    return 0;
}

}  // namespace

TaskLT::TaskLT(const Tables& tables)
    : Task_(indexBy(tables.rows<TaskRow>("L_Task"), &TaskRow::TaskID)),
      SoloEvent_(indexBy(tables.rows<SoloEventRow>("L_SoloEvent"), &SoloEventRow::TaskID)),
      TaskIndex_(inOrder(tables.rows<TaskIndexRow>("L_TaskIndex"))),
      BattleTask_(inOrder(tables.rows<BattleTaskRow>("L_BattleTaskIndex"))),
      LimitedChallengeIndex_(inOrder(tables.rows<TaskIndexRow>("L_LimitedChallengeIndex"))) {
    // The three quest tables share one index, so their ids must not overlap: a later table
    // replaces an equal id from an earlier one.
    for (const std::string_view table : {"L_DailyQuest", "L_AllianceQuest", "L_OnlineQuest"})
        for (const QuestRow& row : tables.rows<QuestRow>(table))
            Quest_[row.Index] = &row;
    for (const QuestRefreshRow& row : tables.rows<QuestRefreshRow>("L_QuestRefresh"))
        QuestRefreshList_[categoryOf(row)] = &row;
}

std::optional<EmpireTaskKinds> TaskLT::GetTaskType(int taskID) const {
    return columnOf(rowOrLog(Task_, taskID), &TaskRow::Type);
}

std::optional<Amounts> TaskLT::GetTaskReward(int taskID) const {
    const TaskRow* row = rowOrLog(Task_, taskID);
    // An unknown task gives no value, whereas a known task whose prize has no usable group gives
    // an empty map.
    return row ? std::optional(ArrToMap(row->Prize)) : std::nullopt;
}

std::optional<int> TaskLT::GetQuestNeedTime(int questID) const {
    return columnOf(rowOrLog(Quest_, questID), &QuestRow::NeedTime);
}

std::optional<Amounts> TaskLT::GetQuestReward(int questID) const {
    return columnOf(rowOrLog(Quest_, questID), &QuestRow::Result);
}

std::optional<Amounts> TaskLT::GetRefreshCond(int cateid) const {
    const QuestRefreshRow* row = findRow(QuestRefreshList_, cateid);
    if (!row) logInfo("任务种类{}不存在刷新条件", cateid);
    return columnOf(row, &QuestRefreshRow::Cond);
}

std::optional<std::int64_t> TaskLT::GetSoloEventReward(int taskID) const {
    const SoloEventRow* row = rowOrLog(SoloEvent_, taskID);
    // An unknown task is treated as an empty prize, so it ends in the same missing value as a
    // prize without activation points.
    const Amounts prize = row ? ArrToMap(row->Prize) : Amounts{};
    const auto points = prize.find(objectCateID::ACTIVATION);
    return points == prize.end() ? std::nullopt : std::optional(points->second);
}

const TaskIndexRow* TaskLT::GetTaskIndexByTaskID(int taskID) const {
    return findTask(TaskIndex_, taskID);
}

const BattleTaskRow* TaskLT::GetBattleTaskByTaskID(int taskID) const {
    return findTask(BattleTask_, taskID);
}

const TaskIndexRow* TaskLT::GetLimitedChallengeIndexByTaskID(int taskID) const {
    return findTask(LimitedChallengeIndex_, taskID);
}

// Groups are split by commas and their numbers by equals signs; the first is the object, the third
// its count, and the second is ignored. So "5=1=20,6=1=3" gives 5 → 20 and 6 → 3.
Amounts TaskLT::ArrToMap(std::string_view prize) {
    Amounts rewards;
    for (const std::string_view group : split(prize, ',')) {
        const std::vector<std::string_view> numbers = split(group, '=');
        // front() relies on split() returning at least one piece for each group.
        const std::optional<std::int64_t> objectID = parseInteger(numbers.front());
        if (!objectID) continue;
        // A repeated object overwrites its count instead of adding to it: "5=1=20,5=1=30" gives
        // 30. A repeat without a readable count removes the earlier entry, so "5=1=20,5=1" leaves
        // nothing.
        if (const auto count = numbers.size() > 2 ? parseInteger(numbers[2]) : std::nullopt)
            rewards[static_cast<int>(*objectID)] = *count;
        else
            rewards.erase(static_cast<int>(*objectID));
    }
    return rewards;
}

}  // namespace lantern
