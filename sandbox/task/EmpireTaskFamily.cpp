#include <algorithm>
#include <set>

#include "app/config/ItemLibClassify.h"
#include "app/config/task/TaskLT.h"
#include "protocol/globalcmd/GameTask.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/city/CityState.pb.h"
#include "sandbox/research/Research.h"
#include "sandbox/task/TaskState.pb.h"

// Of each line of tasks the player has the first that is not claimed.
namespace lantern::sandbox {
namespace {

Amount levelOf(Player& player, int objectID) {
    if (ItemLibClassify::GetCateIDOID(objectID) == objectCateID::BUILDING)
        return city::buildingLevel(player, objectID);
    return research::level(player, objectID);
}

Amount standingBuildings(Player& player, int buildID) {
    return std::ranges::count_if(player.state<CityState>().buildings(), [buildID](const Building& building) {
        return building.build_id() == buildID && building.lv() > 0;
    });
}

/// As far as the city shows it: no tally of deeds is kept.
Amount progress(Player& player, const TaskGoal& goal) {
    switch (goal.kind) {
        case TaskClass::EVENT_LEVEL: return levelOf(player, goal.secondID);
        case TaskClass::BUILDING_COUNT: return standingBuildings(player, goal.secondID);
        default: return 0;
    }
}

bool isDone(Player& player, const TaskRow& task) {
    return progress(player, task.Target) >= task.Target.amount;
}

tutorial::TaskPB recordOf(Player& player, const TaskRow& task) {
    using enum EmpireTaskStates;
    tutorial::TaskPB record;
    record.set_taskid(task.TaskID);
    record.set_status(static_cast<int>(isDone(player, task) ? FinishQuest : PendingQuest));
    tutorial::TaskTargetPB& target = *record.add_targetgroup();
    target.set_targetnum(task.Target.amount);
    target.set_targetfinishnum(std::min(progress(player, task.Target), task.Target.amount));
    return record;
}

tutorial::GroupTaskPB taskList(Player& player, const tutorial::GroupTaskPB&) {
    const EmpireState& state = player.state<EmpireState>();
    const std::set<int> claimed(state.claimed().begin(), state.claimed().end());
    tutorial::GroupTaskPB reply;
    for (const auto& [taskID, task] : player.lookup<TaskLT>().Task()) {
        const bool isOpen = task->PTID == 0 || claimed.contains(task->PTID);
        if (isOpen && !claimed.contains(taskID)) *reply.add_taskgroup() = recordOf(player, *task);
    }
    return reply;
}

/// An established lord has had the prizes for what already stands.
void furnish(Player& player, Start start) {
    if (start != Start::Established) return;
    for (const auto& [taskID, task] : player.lookup<TaskLT>().Task())
        if (isDone(player, *task)) player.state<EmpireState>().add_claimed(taskID);
}

}  // namespace

void addEmpireTaskFamily(Sandbox& sandbox) {
    sandbox.onNewPlayer(Stage::Last, furnish);
    sandbox.on(CTS_TASK_GET_TASK_LIST, STC_TASK_GET_TASK_LIST_BACK, taskList);
}

}  // namespace lantern::sandbox
