#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/constant/objectCateID.h"
#include "app/models/Manager.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/task/TaskEvents.h"
#include "app/models/task/TaskItem.h"
#include "protocol/proto/GameTask.pb.h"

namespace tutorial {
class QuestCatePB;
}

namespace lantern {

/// The tasks of one category. That of the empire fills only `TaskList`.
struct TaskCategoryRecord {
    /// Quests under way come first.
    std::vector<TaskItem> TaskList;
    /// The quests to collect, and those not begun, as the list arrived.
    int finishNum = 0;
    int unFinishNum = 0;
    /// The time until the list is drawn anew, and that of the running quest. Either may be null.
    TimeInfo refreshTime;
    TimeInfo timeInfo;

    bool isFinished() const { return finishNum > 0; }
};

/// Mirrors the empire tasks, the daily, alliance and online quests, and the limited challenge. A countdown
/// that runs out changes nothing else: only the server's next list does.
class TaskMgr : public Manager, public QueueOwner {
public:
    TaskMgr();
    void Refresh() override;

    /// The categories of the task hub; the online quests have their chest.
    static constexpr std::array<int, 3> GetAllTaskCateID() {
        return {objectCateID::EMPIRE_TASK, objectCateID::DAILY_TASK, objectCateID::ALLIANCE_TASK};
    }

    /// Null until the category's list has arrived; good until the next TaskEvent. Reading marks the quests
    /// that the player's VIP rights complete at once, and they stay marked until the next list.
    const TaskCategoryRecord* GetTaskList(int cateid);
    const TaskItem* GetTaskItem(int taskID) const;
    /// How many rewards wait in a category.
    int GetTaskFinishCount(int cateid) const;
    /// Absent until a reply has been accepted.
    const std::optional<tutorial::LimitChallengePB>& getLimtChallengeTable() const { return challenge_; }

    /// Asks for all four lists.
    void InitTask();
    void ReqTaskList(int cateid);
    /// Kept: the quest lists start a task through the task itself.
    void StartTask(const TaskItem& task) { task.Start(); }
    void GetTaskReward(const TaskItem& task) { task.ReceiveReward(); }
    /// Sends nothing without the VIP right.
    void AutoFinishTask(const TaskItem& task);
    /// `isAtonce`: the refresh item is bought and used in one go.
    void RefreshDailyTask(bool isAtonce = false);
    void RefreshAllianceTask(bool isAtonce = false);

    void getLimtChallengeList();
    void BeginLimtChallenge();
    void getLimtChallengeReward();

    std::vector<QueueJob> queueJobs(QueueType queueType) const override;
    void UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) override;

private:
    struct Category {
        TaskCategoryRecord record;
        TimerItem timer;
        TimerItem refreshTimer;
    };

    void reqTaskListRsp(const tutorial::QuestCatePB& reply);
    void StartTaskRsp(const tutorial::QuestCatePB& reply);
    void GetTaskRewardRsp(const tutorial::QuestCatePB& reply);
    void refreshDailyRsp(const tutorial::QuestCatePB& reply);
    void refreshAllianceRsp(const tutorial::QuestCatePB& reply);
    void autoCompleteRsp(const tutorial::QuestPB& reply);
    void TaskFinishRsp(const tutorial::QuestCatePB& push);
    void AutoFinishRsp(const tutorial::QuestCatePB& push);

    void getEmpireTaskListRsp(const tutorial::GroupTaskPB& reply);
    void getEmpireTaskRewardRsp(const tutorial::GroupTaskPB& reply);
    void updateEmpireTaskStateRsp(const tutorial::GroupTaskPB& push);

    void getLimtChallengeListRsp(const tutorial::LimitChallengePB& reply);
    void BeginLimtChallengeRsp(const tutorial::LimitChallengePB& reply);
    void getLimtChallengeRewardRsp(const tutorial::LimitChallengePB& reply);

    const TaskCategoryRecord* recordOf(int cateid) const;
    void applyQuestList(const tutorial::QuestCatePB& list);
    void updateEmpireTask(const TaskItem& update);
    void markAnswered(int cateid);
    /// False, after telling the player why, for a refusal.
    bool acceptChallenge(const tutorial::LimitChallengePB& reply);

    std::map<int, Category> categories_;
    std::set<int> answered_;
    std::optional<tutorial::LimitChallengePB> challenge_;
};

}  // namespace lantern
