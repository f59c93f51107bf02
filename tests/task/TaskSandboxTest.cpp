/*
 * Plays the task models against a sandbox server: a test enters the game, calls the shared
 * managers as the client would, then reads the result back from their lists and from the amounts
 * the player owns. Requests are answered while settle() runs, so it stands between a call and the
 * expectations on it. Time moves in two ways: pass() lets it run with the player in the game,
 * while clock.advance() jumps it and needs a new enterGame() before the change is seen. Progress
 * that would come from playing is told straight to the server as deeds.
 */
#include "app/config/task/TaskLT.h"
#include "app/constant/SpecialItem.h"
#include "app/constant/macros.h"
#include "app/logic/task/TaskLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/task/TaskMgr.h"
#include "sandbox/Deeds.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using testing::SizeIs;

class TaskSandboxTest : public SandboxTest {
protected:
    // Returns a reference into the list the manager holds now, so a test that compares across a
    // change copies the item or its id first. The category must already have a list: GetTaskList
    // yields null for the alliance's quests before the player is a member.
    static const TaskItem& first(int cateid) {
        return sharedMgr<TaskMgr>().GetTaskList(cateid)->TaskList.at(0);
    }
    static std::size_t count(int cateid) { return sharedMgr<TaskMgr>().GetTaskList(cateid)->TaskList.size(); }
    static Amount owned(int objectID) { return sharedMgr<PlayerMgr>().GetGoodsCount(objectID); }
    static const tutorial::LimitChallengePB& challenge() {
        return *sharedMgr<TaskMgr>().getLimtChallengeTable();
    }

    // Raises the deed on the server's side rather than by a client request. Settling here lets the
    // new progress reach the client's models before the caller looks at them.
    void tell(sandbox::Deed deed) {
        server->withPlayers([&](sandbox::Player& me) { sandbox::tellDeed(me, deed); });
        settle();
    }
};

TEST_F(TaskSandboxTest, ANewcomerIsLedToTheFarmAndOfferedTheFirstChallenge) {
    enterGame();
    sharedMgr<TaskMgr>().getLimtChallengeList();
    settle();
    EXPECT_EQ(TaskLogic::GetRecommendTask()->ObjectID, 60314);
    EXPECT_EQ(sharedMgr<TaskMgr>().GetTaskFinishCount(EMPIRE_TASK), 0);
    EXPECT_EQ(sharedMgr<TaskMgr>().getLimtChallengeTable()->id(), 6000);
    EXPECT_TRUE(sharedMgr<GuideMgr>().GuideIsFinish(guideID::op_Gather));
}

TEST_F(TaskSandboxTest, AnEstablishedLordGoesOnFromWhatStands) {
    enterGame(sandbox::Start::Established);
    const TaskItem& castle = first(EMPIRE_TASK);
    EXPECT_TRUE(castle.is(EmpireTaskStates::PendingQuest));
    // The pair is the goal, then the progress: 16 asked for and 15 already counted, so the task is
    // one short and still pending.
    EXPECT_THAT(castle.targetGroup.at(0), testing::FieldsAre(16, 15));
}

TEST_F(TaskSandboxTest, QuestsLastUntilTheirRenewalAndTheChestRipens) {
    enterGame();
    EXPECT_THAT(sharedMgr<TaskMgr>().GetTaskList(DAILY_TASK)->TaskList, SizeIs(5));
    const IdPair offered = first(DAILY_TASK).id();
    EXPECT_TRUE(first(ONLINE_TASK).is(TaskStates::Starting));
    // The first chest needs 300 seconds, so this wait takes it exactly to its end.
    pass(300);
    EXPECT_TRUE(first(ONLINE_TASK).is(TaskStates::Collect));

    // Only five minutes have gone by since the board was drawn, so entering again must bring the
    // same quests and not a new draw.
    enterGame();
    EXPECT_EQ(first(DAILY_TASK).id(), offered);
    // With the 300 seconds above, the board is now six hours and five minutes old, past its
    // six-hour life. The clock jumps without the client playing along, so the next entry has to
    // find the renewal.
    clock.advance(6 * macros::ONE_HOUR_SEC);
    enterGame();
    EXPECT_NE(first(DAILY_TASK).id(), offered);
}

TEST_F(TaskSandboxTest, VipSevenCompletesDailyQuestsButNotThoseOfTheAlliance) {
    constexpr int VipForADay = 41004;
    enterGame();
    // The level by itself changes nothing: the quest stays at CanStart until the item that makes
    // VIP active has been used.
    setOwned(VIP_LV, 7);
    server->give(VipForADay, 1);
    settle();
    EXPECT_TRUE(first(DAILY_TASK).is(TaskStates::CanStart));

    sharedMgr<BagMgr>().UseGood(VipForADay);
    settle();
    EXPECT_TRUE(first(DAILY_TASK).is(TaskStates::AutoComplete));

    const Amount food = owned(FOOD);
    // Completes the quest without starting it as a job. The food rises and the quest leaves the
    // board, five becoming four.
    sharedMgr<TaskMgr>().AutoFinishTask(first(DAILY_TASK));
    settle();
    EXPECT_GT(owned(FOOD), food);
    EXPECT_EQ(count(DAILY_TASK), 4U);
}

TEST_F(TaskSandboxTest, ADailyQuestRunsAsAJobAloneAndItsClaimPays) {
    enterGame();
    // Both are copies, since the list changes with the replies below while quest.ObjectID is still
    // needed for the duration and the reward.
    const TaskItem quest = first(DAILY_TASK);
    const TaskItem other = sharedMgr<TaskMgr>().GetTaskList(DAILY_TASK)->TaskList.at(1);
    quest.Start();
    settle();
    EXPECT_TRUE(first(DAILY_TASK).is(TaskStates::Starting));
    // The list's timeInfo belongs to the running job: it is set while a quest runs and null again
    // once the reward is claimed.
    ASSERT_NE(sharedMgr<TaskMgr>().GetTaskList(DAILY_TASK)->timeInfo, nullptr);

    // A second may not start while one runs, and the refusal still carries the whole list.
    other.Start();
    settle();
    EXPECT_EQ(count(DAILY_TASK), 5U);
    EXPECT_TRUE(first(DAILY_TASK).is(TaskStates::Starting));

    // One second more than the quest needs, so that the job is over and not just ending.
    pass(lookup<TaskLT>().GetQuestNeedTime(quest.ObjectID).value() + 1);
    ASSERT_TRUE(first(DAILY_TASK).is(TaskStates::Collect));
    // Read after the wait and right before the claim; otherwise the harvest of the whole job would
    // be counted into the reward.
    const Amount food = owned(FOOD);
    first(DAILY_TASK).ReceiveReward();
    settle();
    // The city's own harvest and upkeep go on beside the reward.
    EXPECT_NEAR(owned(FOOD), food + lookup<TaskLT>().GetQuestReward(quest.ObjectID)->at(FOOD), 2);
    EXPECT_EQ(count(DAILY_TASK), 4U);
    EXPECT_EQ(sharedMgr<TaskMgr>().GetTaskList(DAILY_TASK)->timeInfo, nullptr);
}

TEST_F(TaskSandboxTest, ARefreshTakesTheItemOrElseBuysItWithGoldAndRefusesWithNeither) {
    enterGame();
    const IdPair offered = first(DAILY_TASK).id();
    setOwned(SpecialItem::DAILY_PORTIAL, 1);
    sharedMgr<TaskMgr>().RefreshDailyTask();
    settle();
    EXPECT_NE(first(DAILY_TASK).id(), offered);
    EXPECT_EQ(owned(SpecialItem::DAILY_PORTIAL), 0);

    const IdPair second = first(DAILY_TASK).id();
    // The item was used up above, so gold has to pay. 100 does not cover the price of 400, and a
    // refusal must leave both the board and the gold as they were.
    setOwned(GOLD, 100);
    sharedMgr<TaskMgr>().RefreshDailyTask(true);
    settle();
    EXPECT_EQ(first(DAILY_TASK).id(), second);
    EXPECT_EQ(owned(GOLD), 100);

    // Now the price is covered: 1000 - 400 leaves 600.
    setOwned(GOLD, 1000);
    sharedMgr<TaskMgr>().RefreshDailyTask(true);
    settle();
    EXPECT_NE(first(DAILY_TASK).id(), second);
    EXPECT_EQ(owned(GOLD), 600);
}

TEST_F(TaskSandboxTest, BoardsAreDrawnAnewEverySixHoursWhileThePlayerStays) {
    enterGame();
    const IdPair offered = first(DAILY_TASK).id();
    pass(6 * macros::ONE_HOUR_SEC + 1);
    EXPECT_NE(first(DAILY_TASK).id(), offered);
    // More than five hours left shows that the new board came with a timer of its own, not with
    // the one that has just run out.
    EXPECT_GT(sharedMgr<TaskMgr>().GetTaskList(DAILY_TASK)->refreshTime->remaining(),
              5 * macros::ONE_HOUR_SEC);
}

TEST_F(TaskSandboxTest, AllianceQuestsAreForMembersOnly) {
    enterGame();
    // An outsider gets no list at all, which is different from an empty one.
    EXPECT_EQ(sharedMgr<TaskMgr>().GetTaskList(ALLIANCE_TASK), nullptr);
    setOwned(GOLD, 5000);
    sharedMgr<AllianceBaseMgr>().CreateAlliance("Lanterns", "LAN", 2057, 1003, 0);
    settle();
    sharedMgr<TaskMgr>().ReqTaskList(ALLIANCE_TASK);
    settle();
    EXPECT_EQ(count(ALLIANCE_TASK), 6U);
    first(ALLIANCE_TASK).Start();
    settle();
    EXPECT_TRUE(first(ALLIANCE_TASK).is(TaskStates::Starting));
}

TEST_F(TaskSandboxTest, ChestsFollowOneAnother) {
    enterGame();
    const TaskItem chest = first(ONLINE_TASK);
    pass(300);
    first(ONLINE_TASK).ReceiveReward();
    settle();
    EXPECT_TRUE(first(ONLINE_TASK).is(TaskStates::Starting));
    EXPECT_NE(first(ONLINE_TASK).ObjectID, chest.ObjectID);
    // The second chest takes longer than the 300 seconds of the first, so the claim below comes
    // too early.
    EXPECT_GT(sharedMgr<TaskMgr>().GetTaskList(ONLINE_TASK)->timeInfo->interval(), 300);

    // A chest that is not ready is not paid.
    first(ONLINE_TASK).ReceiveReward();
    settle();
    EXPECT_TRUE(first(ONLINE_TASK).is(TaskStates::Starting));
}

TEST_F(TaskSandboxTest, DeedsAdvanceEmpireTasksAndAClaimPaysAndOpensTheNext) {
    constexpr int TrainTwenty = 60700;
    enterGame();
    tell({.kind = TaskClass::PRODUCE_ARMY, .subject = 1001, .amount = 12});
    const TaskItem* training = sharedMgr<TaskMgr>().GetTaskItem(TrainTwenty);
    ASSERT_NE(training, nullptr);
    EXPECT_THAT(training->targetGroup.at(0), testing::FieldsAre(20, 12));
    EXPECT_TRUE(training->is(EmpireTaskStates::PendingQuest));

    // Another subject than before, yet it counts towards the same goal: 12 + 8 = 20.
    tell({.kind = TaskClass::PRODUCE_ARMY, .subject = 1002, .amount = 8});
    ASSERT_TRUE(sharedMgr<TaskMgr>().GetTaskItem(TrainTwenty)->is(EmpireTaskStates::FinishQuest));
    const Amount gold = owned(GOLD);
    sharedMgr<TaskMgr>().GetTaskReward(*sharedMgr<TaskMgr>().GetTaskItem(TrainTwenty));
    settle();
    EXPECT_EQ(sharedMgr<TaskMgr>().GetTaskItem(TrainTwenty), nullptr);
    const TaskItem* next = sharedMgr<TaskMgr>().GetTaskItem(TrainTwenty + 1);
    ASSERT_NE(next, nullptr);
    // The following task does not start from nothing: the 20 already trained count towards its
    // 200.
    EXPECT_THAT(next->targetGroup.at(0), testing::FieldsAre(200, 20));
    EXPECT_GE(owned(GOLD), gold);

    // A task is paid once.
    sharedMgr<TaskMgr>().GetTaskReward(*training);
    settle();
    EXPECT_EQ(screen.tips.size(), 1U);
}

TEST_F(TaskSandboxTest, AChallengeCountsOnlyWhileItRunsAndComesAgainWhenItRunsOut) {
    constexpr int Farm = 21000;
    enterGame();
    sharedMgr<TaskMgr>().getLimtChallengeList();
    settle();
    // The challenge is offered but not begun, so this deed is lost to it. The same deed told again
    // after the start finishes it.
    tell({.kind = TaskClass::BUILDING_COUNT, .subject = Farm, .amount = 1});
    EXPECT_FALSE(challenge().isfinish());

    sharedMgr<TaskMgr>().BeginLimtChallenge();
    settle();
    EXPECT_EQ(challenge().timeinfo().remaining(), 900);
    tell({.kind = TaskClass::BUILDING_COUNT, .subject = Farm, .amount = 1});
    ASSERT_TRUE(challenge().isfinish());
    const Amount gold = owned(GOLD);
    sharedMgr<TaskMgr>().getLimtChallengeReward();
    settle();
    EXPECT_EQ(owned(GOLD), gold + 300);
    // The claim puts the next challenge in place, but offers it only: its remaining time stays 0
    // until it is begun.
    EXPECT_EQ(challenge().id(), 6001);
    EXPECT_EQ(challenge().timeinfo().remaining(), 0);

    sharedMgr<TaskMgr>().BeginLimtChallenge();
    settle();
    tell({.kind = TaskClass::PRODUCE_ARMY, .subject = 1001, .amount = 20});
    EXPECT_EQ(challenge().tasklist(1).targetgroup(0).targetfinishnum(), 20);
    // Outlasts the second challenge. It is then offered again under the same id, with no time
    // running and its count back from 20 to 0.
    pass(1801);
    EXPECT_EQ(challenge().id(), 6001);
    EXPECT_EQ(challenge().timeinfo().remaining(), 0);
    EXPECT_EQ(challenge().tasklist(1).targetgroup(0).targetfinishnum(), 0);

    // No reward without the deeds.
    sharedMgr<TaskMgr>().getLimtChallengeReward();
    settle();
    EXPECT_EQ(challenge().id(), 6001);
}

}  // namespace
}  // namespace lantern
