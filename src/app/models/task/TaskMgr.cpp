/*
 * Keeps the client's copy of the task lists in step with the server. Requests go out through
 * TaskCmd, and replies come back to the handlers bound in the constructor. Quest lists pass
 * through `applyQuestList`, which replaces the whole record of a category, restarts its timers,
 * tells the listeners and then tells the time queue. Empire tasks arrive in another message type
 * and are patched in place once their first list is held. A category's presence in `categories_`
 * means that its list has arrived, and several methods rely on that.
 */
#include "app/models/task/TaskMgr.h"

#include <algorithm>

#include "app/command/task/TaskCmd.h"
#include "app/config/ItemLibClassify.h"
#include "app/config/task/TaskLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/Sound.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/ViewEvents.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/GameTask.h"
#include "protocol/globalcmd/Quest.h"

namespace lantern {
namespace {

using objectCateID::ALLIANCE_TASK;
using objectCateID::DAILY_TASK;
using objectCateID::EMPIRE_TASK;
using objectCateID::ONLINE_TASK;

// Must stay in ascending order of value: `markAnswered` hands it to `std::ranges::includes`, which
// requires both ranges to be sorted.
constexpr std::array AllCategories{EMPIRE_TASK, DAILY_TASK, ALLIANCE_TASK, ONLINE_TASK};

// What sets one quest category apart from another. An empty `autoCompleteRight` means that no VIP
// right completes its quests, and an empty `notice` that a finished quest shows no pop.
struct QuestKind {
    int cateid;
    QueueType queueType;
    std::optional<Vip_cate> autoCompleteRight;
    std::optional<InfoType> notice;
};

// The empire category is left out on purpose of lookup: `questKind` gives null for it, which keeps
// it away from auto-completion and from `applyQuestList`.
constexpr std::array<QuestKind, 3> QuestKinds{{
    {DAILY_TASK, QueueType::DailyQuestProQue, Vip_cate::DailyQuestAutoComplete, InfoType::DailyTask},
    {ALLIANCE_TASK, QueueType::AllianceQuestProQue, Vip_cate::AllianceQuestAutoComplete,
     InfoType::AllianceTask},
    {ONLINE_TASK, QueueType::OnlineQuestProQue, std::nullopt, std::nullopt},
}};

// The pointer leads into the constant table, so it stays good for the whole run; null means that
// the category holds no quests of this sort.
const QuestKind* questKind(int cateid) {
    const auto kind = std::ranges::find(QuestKinds, cateid, &QuestKind::cateid);
    return kind == QuestKinds.end() ? nullptr : &*kind;
}

bool mayAutoComplete(int cateid) {
    const QuestKind* kind = questKind(cateid);
    return kind && kind->autoCompleteRight && VipLogic::IsCanAutoCompleteTask(*kind->autoCompleteRight);
}

// Counts by the state each quest arrives in, so a later marking by `GetTaskList` leaves both
// numbers alone. Quests under way are put at the front one by one, which reverses them among
// themselves: A idle, B running, C idle, D running gives D, B, A, C.
TaskCategoryRecord makeRecord(const tutorial::QuestCatePB& list) {
    TaskCategoryRecord record;
    for (const tutorial::QuestPB& entry : list.questlist()) {
        const TaskItem quest(entry, list.cate());
        if (quest.is(TaskStates::Collect)) ++record.finishNum;
        if (quest.is(TaskStates::Waitting) || quest.is(TaskStates::CanStart)) ++record.unFinishNum;
        record.TaskList.insert(quest.isUnderWay() ? record.TaskList.begin() : record.TaskList.end(), quest);
    }
    // An absent field leaves the time null, which `restart` and `queueJobs` read as no countdown.
    if (list.has_refreshtime()) record.refreshTime = makeTimeInfo(list.refreshtime());
    if (list.has_timeinfo()) record.timeInfo = makeTimeInfo(list.timeinfo());
    return record;
}

// The timers live in the `Category` and outlast the record that is replaced, so a null time has to
// clear the timer, or the old countdown would remain.
void restart(TimerItem& timer, const TimeInfo& timeInfo) {
    if (timeInfo)
        timer.start(timeInfo);
    else
        timer.removeTime();
}

void announceJob(OperateType type, const tutorial::TimeInfoPB& timeInfo) {
    sharedMgr<TimeQueueMgr>().dispatchQueueEvent(type, QueueType{timeInfo.queuecate()}, timeInfo.timeid());
}

void announceEmpireTaskDone(int taskID) {
    presenter().setPopInfo({.type = InfoType::EmpireTask});
    presenter().playSound(Sound::TimeOver);
    // A task without an index row still gets its pop and sound; only the analytics report is left
    // out.
    if (const TaskIndexRow* position = lookup<TaskLT>().GetTaskIndexByTaskID(taskID))
        sharedMgr<DataAnalysisMgr>().FinishEmpireTask(taskID, position->Index);
}

/// `Err_Quest` only says that the client's list was stale, and the fresh list that follows is answer enough.
bool deservesTip(int code) {
    return code != Err_None && code != Err_Quest;
}

}  // namespace

// Takes ownership of the three quest queues and binds the replies. The daily and alliance versions
// of a reply can share one handler because the message itself names its category.
TaskMgr::TaskMgr() {
    TaskCmd::registerallpbfiles();
    for (const QuestKind& kind : QuestKinds)
        sharedMgr<TimeQueueMgr>().addOwner(kind.queueType, *this);

    onReply(STC_GET_QUESTLIST_BACK, &TaskMgr::reqTaskListRsp);
    onReply(STC_START_DAILY_QUEST_BACK, &TaskMgr::StartTaskRsp);
    onReply(STC_START_ALLIANCE_QUEST_BACK, &TaskMgr::StartTaskRsp);
    onReply(STC_GET_DAILY_REWARD_BACK, &TaskMgr::GetTaskRewardRsp);
    onReply(STC_GET_ALLIANCE_REWARD_BACK, &TaskMgr::GetTaskRewardRsp);
    onReply(STC_GET_ONLINE_REWARD_BACK, &TaskMgr::GetTaskRewardRsp);
    onReply(STC_REFRESH_DAILY_QUESTLIST_BACK, &TaskMgr::refreshDailyRsp);
    onReply(STC_REFRESH_ALLIANCE_QUESTLIST_BACK, &TaskMgr::refreshAllianceRsp);
    onReply(STC_AUTO_COMPLETE_BACK, &TaskMgr::autoCompleteRsp);
    onReply(STC_QUEST_FINISH, &TaskMgr::TaskFinishRsp);
    onReplyOrPush(STC_AUTOREFREH_BACK, &TaskMgr::AutoFinishRsp);
    onReply(STC_TASK_GET_TASK_LIST_BACK, &TaskMgr::getEmpireTaskListRsp);
    onReply(STC_TASK_CLAIM_PRIZE_BACK, &TaskMgr::getEmpireTaskRewardRsp);
    onReply(STC_SYN_CLIENT_TASK_PROCESS, &TaskMgr::updateEmpireTaskStateRsp);
    onReplyOrPush(STC_REQUEST_LIMIT_CHALLENGE_BACK, &TaskMgr::getLimtChallengeListRsp);
    onReply(STC_BEGIN_LIMIT_CHALLENGE_BACK, &TaskMgr::BeginLimtChallengeRsp);
    onReply(STC_GET_CHALLENGE_REWARD_BACK, &TaskMgr::getLimtChallengeRewardRsp);
}

// Invalidates the pointers that `GetTaskList` and `GetTaskItem` gave out. With `answered_` empty,
// all four lists must be answered again before the next init notice.
void TaskMgr::Refresh() {
    categories_.clear();
    answered_.clear();
    challenge_.reset();
}

// Not const, since it writes the `AutoComplete` state into the held quests. Those under way keep
// their own state.
const TaskCategoryRecord* TaskMgr::GetTaskList(int cateid) {
    if (categories_.contains(cateid) && mayAutoComplete(cateid)) {
        for (TaskItem& quest : categories_.at(cateid).record.TaskList)
            if (!quest.isUnderWay()) quest.state = TaskStates::AutoComplete;
    }
    return recordOf(cateid);
}

// The category is worked out from the task's ID, so only that one list is searched. Null covers
// both a list that has not arrived and a task that is not in it.
const TaskItem* TaskMgr::GetTaskItem(int taskID) const {
    const TaskCategoryRecord* record = recordOf(ItemLibClassify::GetCateIDOID(taskID));
    if (!record) return nullptr;
    const auto task = std::ranges::find(record->TaskList, taskID, &TaskItem::ObjectID);
    return task == record->TaskList.end() ? nullptr : &*task;
}

// Empire lists leave `finishNum` at zero and change task by task, so their finished tasks are
// counted afresh on each call.
int TaskMgr::GetTaskFinishCount(int cateid) const {
    const TaskCategoryRecord* record = recordOf(cateid);
    if (!record) return 0;
    if (cateid != EMPIRE_TASK) return record->finishNum;
    const auto isFinished = [](const TaskItem& task) { return task.is(EmpireTaskStates::FinishQuest); };
    return static_cast<int>(std::ranges::count_if(record->TaskList, isFinished));
}

void TaskMgr::InitTask() {
    for (const int cateid : AllCategories)
        ReqTaskList(cateid);
}

void TaskMgr::ReqTaskList(int cateid) {
    if (cateid == EMPIRE_TASK)
        TaskCmd::sendGetEmpireTaskList();
    else
        TaskCmd::sendGetTaskList(cateid);
}

// Uses the same test as the marking in `GetTaskList`, so a quest shown as completable at once is
// also one that may be sent.
void TaskMgr::AutoFinishTask(const TaskItem& task) {
    if (mayAutoComplete(task.cateid)) task.ReqAutoCompleteTask();
}

void TaskMgr::RefreshDailyTask(bool isAtonce) {
    TaskCmd::sendRefreshDailyTaskList(isAtonce);
    sharedMgr<DataAnalysisMgr>().RefreshTask(DAILY_TASK);
}

void TaskMgr::RefreshAllianceTask(bool isAtonce) {
    TaskCmd::sendRefreshAllianceTaskList(isAtonce);
    sharedMgr<DataAnalysisMgr>().RefreshTask(ALLIANCE_TASK);
}

void TaskMgr::getLimtChallengeList() {
    TaskCmd::sendgetLimtChallengeList();
}

void TaskMgr::BeginLimtChallenge() {
    TaskCmd::sendBeginLimtChallenge();
}

void TaskMgr::getLimtChallengeReward() {
    TaskCmd::sendgetLimtChallengeReward();
}

// Gives at most one job, as a category holds a single running time. An unknown queue, a list not
// yet received and a category with nothing running all give an empty result.
std::vector<QueueJob> TaskMgr::queueJobs(QueueType queueType) const {
    const auto kind = std::ranges::find(QuestKinds, queueType, &QuestKind::queueType);
    const TaskCategoryRecord* record = kind == QuestKinds.end() ? nullptr : recordOf(kind->cateid);
    if (!record || !record->timeInfo) return {};
    return {{.timeInfo = record->timeInfo}};
}

// Finds the category by the ID of its running time; an ID that no category holds is ignored. With
// 30 left the queue hears `CHANGE`, with 0 left `REMOVE`.
void TaskMgr::UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) {
    for (auto& [cateid, category] : categories_) {
        TimeInfo& held = category.record.timeInfo;
        if (!held || held->timeid() != timeInfo.timeid()) continue;
        held = makeTimeInfo(timeInfo);
        category.timer.start(held);
        dispatch(TaskEvent{cateid});
        announceJob(timeInfo.remaining() > 0 ? OperateType::CHANGE : OperateType::REMOVE, timeInfo);
        // Leaving here also means that the loop's iterator is not used again after listeners have
        // run, and they may have changed the map.
        return;
    }
}

// A failed request counts as answered too, so that one refusal does not hold back the init notice.
// The list is applied first, so that it is in place when the notice goes out.
void TaskMgr::reqTaskListRsp(const tutorial::QuestCatePB& reply) {
    if (reply.err() == Err_None) applyQuestList(reply);
    markAnswered(reply.cate());
}

void TaskMgr::StartTaskRsp(const tutorial::QuestCatePB& reply) {
    presenter().stopWaiting();
    // Applied whatever the error code, because a refusal may bring a list with it; one without a
    // known category is dropped inside.
    applyQuestList(reply);
    if (deservesTip(reply.err()))
        ErrHandle::Handle(reply.err(),
                          i18n("tip_error_start_task_fail", {{"errcode", std::to_string(reply.err())}}));
}

void TaskMgr::GetTaskRewardRsp(const tutorial::QuestCatePB& reply) {
    presenter().stopWaiting();
    applyQuestList(reply);
    if (deservesTip(reply.err()))
        ErrHandle::Handle(reply.err(),
                          i18n("tip_error_get_task_reward_fail", {{"errcode", std::to_string(reply.err())}}));
}

// Here the list is taken on success alone, and the tip receives the error's text where the start
// and reward tips receive its number.
void TaskMgr::refreshDailyRsp(const tutorial::QuestCatePB& reply) {
    presenter().stopWaiting();
    if (reply.err() == Err_None) return applyQuestList(reply);
    const std::string reason = ErrHandle::textOf(reply.err());
    ErrHandle::Handle(reply.err(), i18n("tip_error_refresh_dailytask_fail", {{"errcode", reason}}));
}

void TaskMgr::refreshAllianceRsp(const tutorial::QuestCatePB& reply) {
    presenter().stopWaiting();
    if (reply.err() == Err_None) return applyQuestList(reply);
    const std::string reason = ErrHandle::textOf(reply.err());
    ErrHandle::Handle(reply.err(), i18n("tip_error_refresh_alliancetask_fail", {{"errcode", reason}}));
}

void TaskMgr::autoCompleteRsp(const tutorial::QuestPB& reply) {
    presenter().stopWaiting();
    // The reply carries a single quest and no list, so the category is derived from the quest's ID
    // and its whole list is requested again, after an error as well.
    const int cateid = ItemLibClassify::GetCateIDOID(reply.questid().objectid());
    if (questKind(cateid)) ReqTaskList(cateid);
    if (deservesTip(reply.err())) ErrHandle::Handle(reply.err(), i18n("tip_error_autocomplete_task"));
}

// The sound plays for each finished quest, while the pop depends on the category: an online quest
// has none.
void TaskMgr::TaskFinishRsp(const tutorial::QuestCatePB& push) {
    applyQuestList(push);
    const QuestKind* kind = questKind(push.cate());
    if (kind && kind->notice) presenter().setPopInfo({.type = *kind->notice});
    presenter().playSound(Sound::TimeOver);
}

void TaskMgr::AutoFinishRsp(const tutorial::QuestCatePB& push) {
    if (push.err() == Err_None) applyQuestList(push);
}

void TaskMgr::getEmpireTaskListRsp(const tutorial::GroupTaskPB& reply) {
    if (reply.error() == Err_None) {
        // Creates the category on the first success. The reward and progress handlers take its
        // existence as the sign that there is a list to patch.
        categories_[EMPIRE_TASK].record.TaskList =
            std::vector<TaskItem>(reply.taskgroup().begin(), reply.taskgroup().end());
        dispatch(TaskEvent{EMPIRE_TASK});
    }
    markAnswered(EMPIRE_TASK);
}

// The claimed task leaves the list and the tasks it opened join at the end: with 1, 2, 3 held,
// claiming 2 and opening 4 gives 1, 3, 4.
void TaskMgr::getEmpireTaskRewardRsp(const tutorial::GroupTaskPB& reply) {
    presenter().stopWaiting();
    if (reply.error() != Err_None) return ErrHandle::Handle(reply.error());
    if (!categories_.contains(EMPIRE_TASK)) return;

    std::vector<TaskItem>& tasks = categories_.at(EMPIRE_TASK).record.TaskList;
    std::erase_if(tasks, [&](const TaskItem& task) { return task.ObjectID == reply.taskid(); });
    for (const tutorial::TaskPB& opened : reply.taskgroup())
        tasks.emplace_back(opened);
    dispatch(TaskEvent{EMPIRE_TASK});
}

void TaskMgr::updateEmpireTaskStateRsp(const tutorial::GroupTaskPB& push) {
    // The list that is still on its way will hold this progress.
    if (!categories_.contains(EMPIRE_TASK)) return;
    for (const tutorial::TaskPB& entry : push.taskgroup())
        updateEmpireTask(TaskItem(entry));
    // Sent once after all entries are in, so that listeners see the whole update.
    dispatch(TaskEvent{EMPIRE_TASK});
}

void TaskMgr::getLimtChallengeListRsp(const tutorial::LimitChallengePB& reply) {
    if (!acceptChallenge(reply)) return;
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_list_receive{});
    // A challenge with time remaining is already running, so the views that wait for its beginning
    // are told as well.
    if (reply.timeinfo().remaining() != 0)
        gViewEvent().dispatch(ViewEventEnum::event_begin_limit_challenge_receive{});
}

void TaskMgr::BeginLimtChallengeRsp(const tutorial::LimitChallengePB& reply) {
    if (!acceptChallenge(reply)) return;
    gViewEvent().dispatch(ViewEventEnum::event_begin_limit_challenge_receive{});
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_list_receive{});
}

void TaskMgr::getLimtChallengeRewardRsp(const tutorial::LimitChallengePB& reply) {
    if (acceptChallenge(reply)) gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_reward_receive{});
}

const TaskCategoryRecord* TaskMgr::recordOf(int cateid) const {
    const auto category = categories_.find(cateid);
    return category == categories_.end() ? nullptr : &category->second.record;
}

// Order matters: the old time is saved, the record replaced, the timers restarted, and only then
// are listeners told, so they read the new state.
void TaskMgr::applyQuestList(const tutorial::QuestCatePB& list) {
    // A bare refusal names no category.
    if (!questKind(list.cate())) return;

    Category& category = categories_[list.cate()];
    // Kept because the record is about to be overwritten, and an ended job must be announced under
    // its own ID.
    const TimeInfo previous = category.record.timeInfo;
    category.record = makeRecord(list);
    restart(category.refreshTimer, category.record.refreshTime);
    restart(category.timer, category.record.timeInfo);
    dispatch(TaskEvent{list.cate()});

    // A list without a time reads as a default message with nothing remaining, so a held job
    // counts as over. Job 7 held and no time sent: `REMOVE` for 7. Job 8 sent with 60 left:
    // `CHANGE` for 8. Nothing held and nothing sent: silence.
    if (previous && list.timeinfo().remaining() <= 0)
        announceJob(OperateType::REMOVE, *previous);
    else if (list.has_timeinfo())
        announceJob(OperateType::CHANGE, list.timeinfo());
}

// Needs the empire category to exist, as `at` throws otherwise. A task not held before is added
// without an announcement, even if it is already finished.
void TaskMgr::updateEmpireTask(const TaskItem& update) {
    std::vector<TaskItem>& tasks = categories_.at(EMPIRE_TASK).record.TaskList;
    const auto held = std::ranges::find(tasks, update.ObjectID, &TaskItem::ObjectID);
    if (held == tasks.end()) return tasks.push_back(update);

    // Must be worked out before the held task is overwritten. Only the step from pending to
    // finished counts, so a repeated push of a finished task stays quiet.
    const bool isJustDone =
        held->is(EmpireTaskStates::PendingQuest) && update.is(EmpireTaskStates::FinishQuest);
    *held = update;
    if (isJustDone) announceEmpireTaskDone(update.ObjectID);
}

// The set absorbs repeated answers, and `includes` tolerates other IDs in it, so the notice
// depends on the four known categories alone.
void TaskMgr::markAnswered(int cateid) {
    answered_.insert(cateid);
    if (std::ranges::includes(answered_, AllCategories))
        gViewEvent().dispatch(ViewEventEnum::event_initnotice{"TaskMgr"});
}

// A refusal leaves the challenge held before untouched. On success it is stored before the caller
// dispatches, so listeners can read it at once.
bool TaskMgr::acceptChallenge(const tutorial::LimitChallengePB& reply) {
    if (reply.err() != Err_None) {
        ErrHandle::Handle(reply.err());
        return false;
    }
    challenge_ = reply;
    return true;
}

}  // namespace lantern
