/*
 * Enters the game against the sandbox server, as a newcomer or as an established lord, and checks
 * which guides GuideMgr holds as finished. Lessons, deeds and rewards happen on the server or go
 * to it, so each needs a settle before isFinished, which reads the client's copy, can show the
 * result.
 */
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "sandbox/Deeds.h"
#include "sandbox/Lessons.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using enum guideID;

class GuideSandboxTest : public SandboxTest {
protected:
    // Set before a test calls enterGame, so a new player starts with the tutorial open.
    GuideSandboxTest() { tutorial = true; }

    static bool isFinished(guideID guide) { return sharedMgr<GuideMgr>().GuideIsFinish(guide); }

    void learn(guideID guide) {
        server->withPlayers([&](sandbox::Player& me) { sandbox::tellLesson(me, guide); });
        settle();
    }
};

TEST_F(GuideSandboxTest, ANewcomerHasEveryGuideBeforeHimAndTheServerMarksWhatHeHasDone) {
    enterGame();
    for (const guideID guide : {op_BuildFarm, op_Gather, op_EquipCard, op_ShowHero, op_JoinAlliance})
        EXPECT_FALSE(isFinished(guide)) << static_cast<int>(guide);

    learn(op_EquipCard);
    EXPECT_TRUE(isFinished(op_EquipCard));
    EXPECT_FALSE(isFinished(op_AddSkill));
    server->withPlayers([](sandbox::Player& me) {
        sandbox::tellDeed(
            me, {.kind = TaskClass::BUILDING_COUNT, .subject = Build_Cate::Build_Quarry, .amount = 1});
    });
    settle();
    EXPECT_TRUE(isFinished(op_BuildStone));
    // The deed names a quarry, so the farm's guide must stay open.
    EXPECT_FALSE(isFinished(op_BuildFarm));

    // Reporting the gathering also tells that its hero has been shown.
    sharedMgr<GuideMgr>().FinishGuideStep(op_Gather);
    settle();
    EXPECT_TRUE(isFinished(op_Gather));
    EXPECT_TRUE(isFinished(op_ShowHero));

    // Entering again shows that the finished guides come back as finished, and that the open ones
    // are not marked by it.
    enterGame();
    EXPECT_TRUE(isFinished(op_EquipCard));
    EXPECT_FALSE(isFinished(op_BuildFarm));
}

TEST_F(GuideSandboxTest, OpeningTheTimedGiftChestMarksTheGiftGuide) {
    enterGame();
    const TaskItem& chest = sharedMgr<TaskMgr>().GetTaskList(objectCateID::ONLINE_TASK)->TaskList.at(0);

    // A chest that is not ripe yet gives nothing, and teaches nothing.
    chest.ReceiveReward();
    settle();
    EXPECT_FALSE(isFinished(op_GetGift));

    pass(300);
    // Looked up again instead of using chest, so nothing rests on the old list having outlived the
    // first attempt.
    sharedMgr<TaskMgr>().GetTaskList(objectCateID::ONLINE_TASK)->TaskList.at(0).ReceiveReward();
    settle();
    EXPECT_TRUE(isFinished(op_GetGift));
}

TEST_F(GuideSandboxTest, AnEstablishedLordHasTheTutorialBehindHim) {
    enterGame(sandbox::Start::Established);
    EXPECT_TRUE(isFinished(op_BuildFarm));
    EXPECT_TRUE(isFinished(op_ChangeHero));
}

}  // namespace
}  // namespace lantern
