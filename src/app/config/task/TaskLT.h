#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/config/Tables.h"
#include "app/config/task/TaskRows.h"

namespace lantern {

/// The empire tasks, the quests and the tasks of events, and the designers' orders for recommending them. The
/// functions that give an optional log what they miss.
class TaskLT {
public:
    explicit TaskLT(const Tables& tables);

    const KeyIndex<TaskRow>& Task() const { return Task_; }
    std::optional<EmpireTaskKinds> GetTaskType(int taskID) const;
    std::optional<Amounts> GetTaskReward(int taskID) const;

    /// The daily, alliance and online quests together.
    const KeyIndex<QuestRow>& Quest() const { return Quest_; }
    std::optional<int> GetQuestNeedTime(int questID) const;
    std::optional<Amounts> GetQuestReward(int questID) const;
    /// By category.
    const KeyIndex<QuestRefreshRow>& QuestRefreshList() const { return QuestRefreshList_; }
    std::optional<Amounts> GetRefreshCond(int cateid) const;

    const KeyIndex<SoloEventRow>& SoloEvent() const { return SoloEvent_; }
    /// The points that an event's task is worth.
    std::optional<std::int64_t> GetSoloEventReward(int taskID) const;

    // Each order runs from position 1 up to the first that is missing. Null for a task that it does not list.
    const std::vector<const TaskIndexRow*>& TaskIndex() const { return TaskIndex_; }
    const std::vector<const BattleTaskRow*>& BattleTask() const { return BattleTask_; }
    const TaskIndexRow* GetTaskIndexByTaskID(int taskID) const;
    const BattleTaskRow* GetBattleTaskByTaskID(int taskID) const;
    const TaskIndexRow* GetLimitedChallengeIndexByTaskID(int taskID) const;

    /// Decodes "90001=0=1,342=0=10". Of a repeated id the later group counts, even one without a count.
    static Amounts ArrToMap(std::string_view prize);

private:
    KeyIndex<TaskRow> Task_;
    KeyIndex<QuestRow> Quest_;
    KeyIndex<QuestRefreshRow> QuestRefreshList_;
    KeyIndex<SoloEventRow> SoloEvent_;
    std::vector<const TaskIndexRow*> TaskIndex_;
    std::vector<const BattleTaskRow*> BattleTask_;
    std::vector<const TaskIndexRow*> LimitedChallengeIndex_;
};

}  // namespace lantern
