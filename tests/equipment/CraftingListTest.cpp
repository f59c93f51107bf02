/*
 * Starts a crafting job on the sandbox server and checks that entering the game again brings it
 * back with its time run on.
 */
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "sandbox/queue/Jobs.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using CraftingListTest = SandboxTest;

TEST_F(CraftingListTest, ASavedJobIsBackInItsCitysQueueAfterARestart) {
    enterGame();
    EXPECT_TRUE(sharedMgr<EquipCardMgr>().equipMergeList().empty());
    server->withPlayers([](sandbox::Player& owner) {
        sandbox::jobs::start(owner, QueueType::EquipMergeProQue, 600,
                             {.subject = {1000005}, .goods = {{70501, 2}}});
    });

    clock.advance(100);
    // Entering again stands for the restart; the client must learn of the job from the server.
    enterGame();

    const std::vector<QueueJob> jobs = sharedMgr<TimeQueueMgr>().jobsOf(QueueType::EquipMergeProQue);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].reelID, 1000005);
    // A count of 2 is spread into two entries.
    EXPECT_THAT(jobs[0].materialList, testing::ElementsAre(70501, 70501));
    // 600 seconds less the 100 that passed.
    EXPECT_EQ(jobs[0].timeInfo->remaining(), 500);
}

}  // namespace
}  // namespace lantern
