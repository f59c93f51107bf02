#include "app/constant/macros.h"
#include "app/logic/task/TaskLogic.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/task/TaskMgr.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using testing::SizeIs;

class TaskSandboxTest : public SandboxTest {
protected:
    static const TaskItem& first(int cateid) {
        return sharedMgr<TaskMgr>().GetTaskList(cateid)->TaskList.at(0);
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
    EXPECT_THAT(castle.targetGroup.at(0), testing::FieldsAre(16, 15));
}

TEST_F(TaskSandboxTest, QuestsLastUntilTheirRenewalAndTheChestRipens) {
    enterGame();
    EXPECT_THAT(sharedMgr<TaskMgr>().GetTaskList(DAILY_TASK)->TaskList, SizeIs(5));
    const IdPair offered = first(DAILY_TASK).id();
    EXPECT_TRUE(first(ONLINE_TASK).is(TaskStates::Starting));
    pass(300);
    EXPECT_TRUE(first(ONLINE_TASK).is(TaskStates::Collect));

    enterGame();
    EXPECT_EQ(first(DAILY_TASK).id(), offered);
    clock.advance(6 * macros::ONE_HOUR_SEC);
    enterGame();
    EXPECT_NE(first(DAILY_TASK).id(), offered);
}

TEST_F(TaskSandboxTest, VipSevenCompletesDailyQuestsButNotThoseOfTheAlliance) {
    constexpr int VipForADay = 41004;
    enterGame();
    setOwned(VIP_LV, 7);
    server->give(VipForADay, 1);
    settle();
    EXPECT_TRUE(first(DAILY_TASK).is(TaskStates::CanStart));

    sharedMgr<BagMgr>().UseGood(VipForADay);
    settle();
    EXPECT_TRUE(first(DAILY_TASK).is(TaskStates::AutoComplete));
    EXPECT_TRUE(first(ALLIANCE_TASK).is(TaskStates::CanStart));
}

}  // namespace
}  // namespace lantern
