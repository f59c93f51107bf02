#include <algorithm>
#include <map>
#include <vector>

#include "app/config/ItemLibClassify.h"
#include "app/config/task/TaskLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/GameTask.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/city/CityState.pb.h"
#include "sandbox/item/Goods.h"
#include "sandbox/research/Research.h"
#include "sandbox/task/Tallies.h"

// Of each line of tasks the player has the first that is not claimed. Levels and buildings are read from the
// city as it stands; every other goal from the tally of deeds since the account began.
namespace lantern::sandbox {
namespace {

Amount levelOf(Player& player, int objectID) {
    if (ItemLibClassify::GetCateIDOID(objectID) == objectCateID::BUILDING)
        return city::buildingLevel(player, objectID);
    return research::level(player, objectID);
}

Amount standingBuildings(Player& player, int buildID) {
    return std::ranges::count_if(player.read<CityState>().buildings(), [buildID](const Building& building) {
        return building.build_id() == buildID && building.lv() > 0;
    });
}

Amount progress(Player& player, const TaskGoal& goal) {
    switch (goal.kind) {
        case TaskClass::EVENT_LEVEL: return levelOf(player, goal.secondID);
        case TaskClass::BUILDING_COUNT: return standingBuildings(player, goal.secondID);
        default: return tallies::towards(player.read<EmpireState>().tallies(), goal);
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

/// In ascending order: an established lord has claimed hundreds, and a deed asks about a few.
std::vector<int> claimedTasks(Player& player) {
    const EmpireState& state = player.read<EmpireState>();
    std::vector<int> claimed(state.claimed().begin(), state.claimed().end());
    std::ranges::sort(claimed);
    return claimed;
}

/// On offer: its forerunner has been claimed, and it has not.
bool isOpen(const TaskRow& task, const std::vector<int>& claimed) {
    const auto isClaimed = [&](int taskID) { return std::ranges::binary_search(claimed, taskID); };
    return (task.PTID == 0 || isClaimed(task.PTID)) && !isClaimed(task.TaskID);
}

/// The tasks on offer, by id.
std::vector<const TaskRow*> openTasks(Player& player) {
    const std::vector<int> claimed = claimedTasks(player);
    std::vector<const TaskRow*> open;
    for (const auto& [taskID, task] : player.lookup<TaskLT>().Task())
        if (isOpen(*task, claimed)) open.push_back(task);
    return open;
}

/// The tasks by the kind of deed that they count, each kind by id: every deed of the fields' harvest would
/// otherwise walk the whole line of tasks.
struct TasksByKind {
    std::map<TaskClass, std::vector<const TaskRow*>> kinds;
};

const std::vector<const TaskRow*>& tasksOfKind(Player& player, TaskClass kind) {
    TasksByKind& index = player.world().service<TasksByKind>();
    if (index.kinds.empty())
        for (const auto& [taskID, task] : player.lookup<TaskLT>().Task())
            index.kinds[task->Target.kind].push_back(task);
    return index.kinds[kind];
}

tutorial::GroupTaskPB taskList(Player& player, const tutorial::GroupTaskPB&) {
    tutorial::GroupTaskPB reply;
    for (const TaskRow* task : openTasks(player))
        *reply.add_taskgroup() = recordOf(player, *task);
    return reply;
}

/// Pays a finished task and answers with the tasks that its claim opens.
tutorial::GroupTaskPB claim(Player& player, const tutorial::TaskPB& request) {
    const std::vector<const TaskRow*> open = openTasks(player);
    const auto task = std::ranges::find(open, request.taskid(), &TaskRow::TaskID);
    require(task != open.end(), Err_Quest);
    require(isDone(player, **task), Err_Quest);

    player.state<EmpireState>().add_claimed(request.taskid());
    goods::give(player, player.lookup<TaskLT>().GetTaskReward(request.taskid()).value_or(Amounts{}));
    tutorial::GroupTaskPB reply;
    reply.set_taskid(request.taskid());
    for (const auto& [taskID, next] : player.lookup<TaskLT>().Task())
        if (next->PTID == request.taskid()) *reply.add_taskgroup() = recordOf(player, *next);
    return reply;
}

/// Counts a deed and tells the client of every open task that it moved.
void count(Player& player, const Deed& deed) {
    const bool isReadFromCity = deed.kind == TaskClass::EVENT_LEVEL || deed.kind == TaskClass::BUILDING_COUNT;
    if (!isReadFromCity)
        tallies::add(*player.state<EmpireState>().mutable_tallies(), int(deed.kind), deed.subject, deed);

    // Only the player in the game is told, and most deeds, such as the fields' harvest, advance no task:
    // telling which are open costs more.
    if (!player.isHere()) return;
    std::vector<const TaskRow*> counting;
    for (const TaskRow* task : tasksOfKind(player, deed.kind))
        if (tallies::advances(task->Target, deed)) counting.push_back(task);
    if (counting.empty()) return;

    const std::vector<int> claimed = claimedTasks(player);
    tutorial::GroupTaskPB moved;
    for (const TaskRow* task : counting)
        if (isOpen(*task, claimed)) *moved.add_taskgroup() = recordOf(player, *task);
    if (moved.taskgroup_size() > 0) player.push(STC_SYN_CLIENT_TASK_PROCESS, moved);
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
    sandbox.world().service<Deeds>().listeners.push_back(count);
    sandbox.on(CTS_TASK_GET_TASK_LIST, STC_TASK_GET_TASK_LIST_BACK, taskList);
    sandbox.on(CTS_TASK_CLAIM_PRIZE, STC_TASK_CLAIM_PRIZE_BACK, claim);
}

}  // namespace lantern::sandbox
