/*
 * Checks how the client keeps its task lists, with the test playing the server. Helpers write
 * quests and empire tasks as protobuf text, and the receive functions deliver them as list
 * replies. The manager stores the lists, counts down their times and sends requests, while
 * TaskLogic and QueueLogic read from what it has stored. Cases therefore feed replies first and
 * then compare the lists, the sent requests, the recorded events, and the tips and notices of the
 * recording presenter. The order of the replies matters, since some are ignored or answered
 * differently before a list is there.
 */
#include "app/constant/ErrDefine.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/logic/task/TaskLogic.h"
#include "app/models/ViewEvents.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/task/TaskMgr.h"
#include "protocol/globalcmd/GameTask.h"
#include "protocol/globalcmd/Quest.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using enum OperateType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The claim replies below spell this ID out as 60314, so the two must change together.
constexpr int BuildFarm = 60314;
constexpr int BuildQuarry = 60356;
constexpr int Castle2 = 60000;
constexpr int FirstResearch = 60400;
constexpr int FirstMonster = 60837;
constexpr int FirstHaul = 60611;

// Keeps the order of the list, so that ElementsAre also checks the sorting.
std::vector<int> idsOf(const std::vector<TaskItem>& tasks) {
    std::vector<int> ids;
    for (const TaskItem& task : tasks)
        ids.push_back(task.ObjectID);
    return ids;
}

std::vector<int> idsOf(const TaskLogic::TaskRefs& tasks) {
    std::vector<int> ids;
    for (const TaskItem* task : tasks)
        ids.push_back(task->ObjectID);
    return ids;
}

class TaskMgrTest : public ScriptedTest {
protected:
    // The PrivateID of 7 is expected back in the request that starts a quest. Doubled braces come
    // out of fmt as single ones.
    static std::string quest(int id, TaskStates state) {
        return fmt::format("questList {{ questID {{ ObjectID: {} PrivateID: 7 }} state: {} }}", id,
                           static_cast<int>(state));
    }

    static std::string task(int id, EmpireTaskStates status = EmpireTaskStates::PendingQuest) {
        return fmt::format("taskGroup {{ TaskID: {} status: {} }}", id, static_cast<int>(status));
    }

    static std::string done(int id) { return task(id, EmpireTaskStates::FinishQuest); }

    void receiveDaily(const std::string& text) { receiveText(STC_GET_QUESTLIST_BACK, "cate: 2611 " + text); }
    void receiveEmpire(const std::string& text) { receiveText(STC_TASK_GET_TASK_LIST_BACK, text); }
    std::vector<int> listed(int cateid) { return idsOf(tasks.GetTaskList(cateid)->TaskList); }

    TaskMgr& tasks = sharedMgr<TaskMgr>();
};

TEST_F(TaskMgrTest, ReportsOnceAllFourListsHaveAnsweredEvenWithAnError) {
    const auto& notices = record<ViewEventEnum::event_initnotice>(gViewEvent());
    receiveEmpire("");
    receiveDaily("");
    // The refused list counts as answered. The automatic refresh for 2613 on the next line does
    // not, so the notice must wait for the proper 2613 list.
    receiveText(STC_GET_QUESTLIST_BACK, "cate: 2612 err: 5");
    receiveText(STC_AUTOREFREH_BACK, "cate: 2613");
    EXPECT_THAT(notices, IsEmpty());

    receiveText(STC_GET_QUESTLIST_BACK, "cate: 2613");
    EXPECT_THAT(notices, ElementsAre(FieldsAre("TaskMgr")));
    EXPECT_EQ(tasks.GetTaskList(ALLIANCE_TASK), nullptr);
    EXPECT_THAT(screen.tips, IsEmpty());

    // With a daily reply on each side of Refresh, the total may rise only from one notice to two.
    receiveDaily("");
    tasks.Refresh();
    receiveDaily("");
    EXPECT_THAT(notices, SizeIs(2));
}

TEST_F(TaskMgrTest, QuestsUnderWayComeFirstAndRequestsEchoTheirIds) {
    using enum TaskStates;
    // The IDs arrive as 65000, 65001, 65002, 65500, so the expected order shows a sort by state.
    // The counts of 1 and 2 do not add up to the four quests, because the two together need not
    // cover every state.
    receiveDaily(quest(65000, Waitting) + quest(65001, Collect) + quest(65002, Starting) +
                 quest(65500, CanStart));
    EXPECT_THAT(listed(DAILY_TASK), ElementsAre(65002, 65001, 65000, 65500));
    EXPECT_EQ(tasks.GetTaskFinishCount(DAILY_TASK), 1);
    EXPECT_EQ(tasks.GetTaskList(DAILY_TASK)->unFinishNum, 2);

    const TaskItem& green = *tasks.GetTaskItem(65500);
    EXPECT_EQ(green.color(), Colors::GREEN);
    green.Start();
    green.ReceiveReward();
    // Sends nothing for this quest, unlike the two calls before it.
    tasks.AutoFinishTask(green);
    EXPECT_EQ(idPair(sent(CTS_START_DAILY_QUEST).at(0).questid()), (IdPair{65500, 7}));
    EXPECT_THAT(sent(CTS_GET_DAILY_REWARD), SizeIs(1));
    EXPECT_THAT(sent(CTS_AUTO_COMPLETE), IsEmpty());
}

TEST_F(TaskMgrTest, ARunningQuestCountsDownIsSpedUpAndEnds) {
    constexpr auto Daily = QueueType::DailyQuestProQue;
    const auto& jobs = record<QueueEvent>(sharedMgr<TimeQueueMgr>());
    receiveDaily("timeInfo { timeID: 4 queueCate: 9 remaining: 100 } refreshTime { remaining: 500 }");
    pass(10);
    EXPECT_EQ(QueueLogic::GetTimeQueue(Daily).at(0).timeInfo->remaining(), 90);
    EXPECT_EQ(tasks.GetTaskList(DAILY_TASK)->refreshTime->remaining(), 490);

    // Replaces the remaining 90 seconds with 30, so five seconds later 25 are left.
    tasks.UpdateTimeQueue(fromText<tutorial::TimeInfoPB>("timeID: 4 queueCate: 9 remaining: 30"));
    pass(5);
    EXPECT_EQ(tasks.GetTaskList(DAILY_TASK)->timeInfo->remaining(), 25);

    // This reply names no timeID, yet the REMOVE event must carry 4, which can only come from the
    // time stored earlier.
    receiveText(STC_QUEST_FINISH, "cate: 2611 timeInfo { remaining: 0 }");
    EXPECT_THAT(jobs, ElementsAre(FieldsAre(CHANGE, Daily, 4), FieldsAre(CHANGE, Daily, 4),
                                  FieldsAre(REMOVE, Daily, 4)));
    EXPECT_TRUE(QueueLogic::CheckQueue(Daily));
    EXPECT_EQ(screen.notices.at(0).type, InfoType::DailyTask);
    EXPECT_THAT(screen.sounds, SizeIs(1));
}

TEST_F(TaskMgrTest, ANewGameStartStopsTheCountdowns) {
    receiveDaily("timeInfo { remaining: 100 }");
    // Holds on to the time record, because the list that led to it is dropped by Refresh. A
    // countdown still running would take it from 100 to 90.
    const TimeInfo held = tasks.GetTaskList(DAILY_TASK)->timeInfo;
    tasks.Refresh();
    pass(10);
    EXPECT_EQ(held->remaining(), 100);
}

TEST_F(TaskMgrTest, RefusalsFreeTheBlockerAndOnlyThoseOfStartAndRewardBringAList) {
    screen.waiting = true;
    receiveText(STC_START_DAILY_QUEST_BACK, "cate: 2611 err: 2750 " + quest(65003, TaskStates::CanStart));
    EXPECT_FALSE(screen.waiting);
    EXPECT_THAT(screen.tips, IsEmpty());

    receiveText(STC_REFRESH_DAILY_QUESTLIST_BACK, "cate: 2611 err: 2752");
    // Names no category, which protobuf reads as 0. The check of GetTaskList(0) makes sure that no
    // list is stored under that number.
    receiveText(STC_GET_DAILY_REWARD_BACK, "err: 2751");
    receiveText(STC_AUTO_COMPLETE_BACK, "err: 2751 questID { ObjectID: 67000 }");
    EXPECT_THAT(listed(DAILY_TASK), ElementsAre(65003));
    EXPECT_EQ(tasks.GetTaskList(0), nullptr);
    ASSERT_THAT(screen.tips, SizeIs(3));
    EXPECT_THAT(*screen.tips[0].content, HasSubstr("Claim your finished reward first"));
    EXPECT_THAT(*screen.tips[1].content, HasSubstr("2751"));
    EXPECT_EQ(sent(CTS_GET_QUESTLIST).at(0).cate(), ALLIANCE_TASK);
}

TEST_F(TaskMgrTest, ProgressIsAnnouncedOnceAndAClaimOpensTheNextTask) {
    // Progress that arrives before any list is dropped: it creates no list and raises no notice.
    receiveText(STC_SYN_CLIENT_TASK_PROCESS, done(BuildFarm));
    EXPECT_EQ(tasks.GetTaskList(EMPIRE_TASK), nullptr);

    // BuildFarm is in the list twice on purpose. With Castle2 and the BuildQuarry added by
    // progress that makes four entries, and the repeated report of BuildFarm as done still gives
    // one notice and one finished task.
    receiveEmpire(task(BuildFarm) + task(BuildFarm) + task(Castle2, EmpireTaskStates::ClaimQuest));
    receiveText(STC_SYN_CLIENT_TASK_PROCESS, done(BuildFarm));
    receiveText(STC_SYN_CLIENT_TASK_PROCESS, done(BuildFarm) + task(BuildQuarry));
    EXPECT_THAT(screen.notices, SizeIs(1));
    EXPECT_EQ(tasks.GetTaskFinishCount(EMPIRE_TASK), 1);

    receiveText(STC_TASK_CLAIM_PRIZE_BACK, "error: 2751 taskid: 60314");
    receiveEmpire("error: 1");
    EXPECT_THAT(listed(EMPIRE_TASK), SizeIs(4));
    EXPECT_THAT(screen.tips, SizeIs(1));

    // The claim removes both entries of 60314 and appends the new task, so four entries become
    // three.
    receiveText(STC_TASK_CLAIM_PRIZE_BACK, "taskid: 60314 " + task(BuildFarm + 1));
    EXPECT_THAT(listed(EMPIRE_TASK), ElementsAre(Castle2, BuildQuarry, BuildFarm + 1));
}

TEST_F(TaskMgrTest, TheDesignersOrderDecidesWhatIsRecommended) {
    EXPECT_FALSE(TaskLogic::GetRecommendTask());
    // Castle2 has a lower ID than BuildQuarry and arrives before it, and FirstResearch arrives
    // before BuildFarm, so neither ID nor arrival explains the two picks below. Task 64999 falls
    // into none of the three kinds.
    receiveEmpire(task(FirstHaul) + task(FirstMonster) + task(Castle2) + task(BuildQuarry) +
                  done(FirstResearch) + done(BuildFarm) + done(64999));
    EXPECT_EQ(TaskLogic::GetRecommendTask()->ObjectID, BuildQuarry);
    EXPECT_EQ(TaskLogic::GetrEecommendFinishTask()->ObjectID, BuildFarm);
    EXPECT_EQ(TaskLogic::GetRecommendBattleTask()->ObjectID, FirstMonster);
    EXPECT_FALSE(TaskLogic::GetFinishRecommendBattleTask());

    const auto kinds = TaskLogic::GetCTCList(tasks.GetTaskList(EMPIRE_TASK)->TaskList);
    EXPECT_THAT(idsOf(kinds.construction), ElementsAre(Castle2, BuildQuarry, BuildFarm));
    EXPECT_THAT(idsOf(kinds.technology), ElementsAre(FirstResearch));
    EXPECT_THAT(idsOf(kinds.collection), ElementsAre(FirstHaul, FirstMonster));

    // Replaces the whole list. Six of these tasks are finished, but at most the first five are
    // returned, in order of arrival, so 2 is left out along with the pending 1.
    receiveEmpire(done(7) + task(1) + done(6) + done(5) + done(4) + done(3) + done(2));
    EXPECT_THAT(idsOf(TaskLogic::GetFinishedTask(tasks.GetTaskList(EMPIRE_TASK)->TaskList)),
                ElementsAre(7, 6, 5, 4, 3));
}

TEST_F(TaskMgrTest, ChallengeRepliesAreAnnouncedInOrderAndARefusalKeepsTheRecord) {
    using namespace ViewEventEnum;
    // One shared string records the order across the three event types, which separate lists would
    // lose. Five replies lead to six words, so a single reply can raise more than one event.
    std::string heard;
    listen(gViewEvent(), [&](const event_limit_challenge_list_receive&) { heard += "list "; });
    listen(gViewEvent(), [&](const event_begin_limit_challenge_receive&) { heard += "begin "; });
    listen(gViewEvent(), [&](const event_limit_challenge_reward_receive&) { heard += "reward "; });

    receiveText(STC_REQUEST_LIMIT_CHALLENGE_BACK, "id: 6000");
    receiveText(STC_BEGIN_LIMIT_CHALLENGE_BACK, "id: 6000 timeInfo { remaining: 900 }");
    receiveText(STC_REQUEST_LIMIT_CHALLENGE_BACK, "id: 6000 timeInfo { remaining: 800 }");
    receiveText(STC_GET_CHALLENGE_REWARD_BACK, "id: 6001");
    // The refusal has no ID of its own, and the stored record must still be the 6001 from the
    // reply before.
    receiveText(STC_GET_CHALLENGE_REWARD_BACK, "err: 2751");
    EXPECT_EQ(heard, "list begin list list begin reward ");
    EXPECT_EQ(tasks.getLimtChallengeTable()->id(), 6001);
    EXPECT_THAT(screen.tips, SizeIs(1));
}

}  // namespace
}  // namespace lantern
