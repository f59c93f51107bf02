/*
 * Builds one task value from either of two server records and sends the request that fits its
 * category. The category set at construction decides what Start and ReceiveReward send.
 */
#include "app/models/task/TaskItem.h"

#include "app/command/task/TaskCmd.h"
#include "app/config/ItemLibClassify.h"
#include "app/constant/objectCateID.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "protocol/proto/GameTask.pb.h"
#include "protocol/proto/QuestPB.pb.h"

namespace lantern {

// PrivateID stays 0 here. The state holds the EmpireTaskStates alternative, so is() with a
// TaskStates value is false whatever the number.
TaskItem::TaskItem(const tutorial::TaskPB& empireTask)
    : ObjectID(empireTask.taskid()),
      cateid(objectCateID::EMPIRE_TASK),
      state(EmpireTaskStates{empireTask.status()}),
      star(empireTask.star()) {
    for (const tutorial::TaskTargetPB& target : empireTask.targetgroup())
        targetGroup.push_back({target.targetnum(), target.targetfinishnum()});
}

// The category comes from the caller and must be right, since it selects the requests later.
TaskItem::TaskItem(const tutorial::QuestPB& quest, int category)
    : ObjectID(quest.questid().objectid()),
      PrivateID(quest.questid().privateid()),
      cateid(category),
      state(TaskStates{quest.state()}),
      startTime(quest.starttime()) {}

std::optional<Colors> TaskItem::color() const {
    return ItemLibClassify::GetPropertyColor(ObjectID);
}

// For other categories this does nothing.
void TaskItem::Start() const {
    if (cateid == objectCateID::DAILY_TASK) TaskCmd::sendStarDailyTask(id());
    if (cateid == objectCateID::ALLIANCE_TASK) TaskCmd::sendStarAllianceTask(id());
}

void TaskItem::ReceiveReward() const {
    switch (cateid) {
        // Empire tasks are claimed by ObjectID alone; the quests below need both ids.
        case objectCateID::EMPIRE_TASK: TaskCmd::sendGetEmpireTaskReward(ObjectID); break;
        case objectCateID::DAILY_TASK: TaskCmd::sendGetDailyReward(id()); break;
        case objectCateID::ALLIANCE_TASK: TaskCmd::sendGetAllianceReward(id()); break;
        case objectCateID::ONLINE_TASK: TaskCmd::sendGetOnlineReward(id()); break;
    }
    sharedMgr<DataAnalysisMgr>().FinishTask(cateid);
}

void TaskItem::ReqAutoCompleteTask() const {
    TaskCmd::sendAutoFinishTask(id());
    sharedMgr<DataAnalysisMgr>().FinishTask(cateid);
}

}  // namespace lantern
