/*
 * Tests the server's timed jobs: when they end, how they are sped up, cancelled or finished free,
 * and what becomes of them while the game is closed. The fixture takes over one queue type and
 * gives it hooks that write the ids of ended and cancelled jobs into two lists. Tests start jobs
 * on the server, move the clock, and compare those lists with the time left.
 */
#include "sandbox/queue/Jobs.h"

#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

namespace jobs = sandbox::jobs;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Each of these items takes 60 seconds off a job.
constexpr int MinuteSpeedUp = 46000;
/// Taken over by these tests, whose own hooks replace the family's.
constexpr QueueType Kind = QueueType::DailyQuestProQue;

class JobsTest : public SandboxTest {
protected:
    JobsTest() {
        enterGame();
        define({.onEnd = noteIn(ended), .onCancel = noteIn(cancelled)});
    }

    // The hook keeps a reference to the list, so the list has to outlive each job that may still
    // call it.
    static std::function<void(sandbox::Player&, const sandbox::Job&)> noteIn(std::vector<int>& ids) {
        return [&ids](sandbox::Player&, const sandbox::Job& job) { ids.push_back(job.timeID); };
    }

    void define(jobs::Kind kind) { jobs::define(server->world(), Kind, std::move(kind)); }

    int start(Amount seconds) {
        int timeID = 0;
        server->withPlayers(
            [&](sandbox::Player& player) { timeID = jobs::start(player, Kind, seconds).timeID; });
        return timeID;
    }

    // Works for running jobs only, since value() throws when the id is no longer found.
    Amount remaining(int timeID) {
        sandbox::Player owner = player();
        return jobs::remaining(owner, jobs::find(owner, timeID).value());
    }

    void speedUp(int timeID, int itemID, int count) {
        sharedMgr<TimeQueueMgr>().SpeedUp(timeID, itemID, count);
        settle();
    }

    std::vector<int> ended;
    std::vector<int> cancelled;
};

TEST_F(JobsTest, JobsThatCameDueTogetherEndInOrderEachAtItsOwnMoment) {
    // The first online chest is a job too: let it ripen.
    clock.advance(1000);
    settle();

    // Measured after the chest has ripened, so that its ending doesn't show up among the moments.
    const std::int64_t begin = clock.seconds();
    const int slow = start(300);
    const int quick = start(100);
    std::vector<Amount> moments;
    jobs::onTimeReached(server->world(),
                        [&](sandbox::Player&, std::int64_t moment) { moments.push_back(moment - begin); });

    // A single jump passes both due times, yet the moments reported are 100 and 300, followed by
    // the present at 1000. The slower job was started first, so the order comes from the due
    // times.
    clock.advance(1000);
    settle();
    EXPECT_THAT(ended, ElementsAre(quick, slow));
    moments.resize(3);
    EXPECT_THAT(moments, ElementsAre(100, 300, 1000));
}

TEST_F(JobsTest, AJobRunsOnWhileTheGameIsClosedAndItsIdIsNeverReused) {
    // The one-second job is over long before the game is entered again, but its id still counts as
    // used. The long job has 1000 - 400 = 600 seconds left.
    const int timeID = start(1000);
    const int last = start(1);
    clock.advance(400);
    enterGame();
    EXPECT_EQ(remaining(timeID), 600);
    EXPECT_GT(start(1), last);
}

TEST_F(JobsTest, SpeedUpsCutTheTimeAndABadOneCostsNothing) {
    const int timeID = start(150);
    setOwned(MinuteSpeedUp, 4);

    // The refused cases are more items than owned, a negative count, an unknown job and an item
    // that is no speed-up.
    speedUp(timeID, MinuteSpeedUp, 5);
    speedUp(timeID, MinuteSpeedUp, -1);
    speedUp(timeID + 1, MinuteSpeedUp, 1);
    speedUp(timeID, SpecialItem::SENIOR_PORTIAL, 1);
    EXPECT_THAT(screen.tips, SizeIs(4));
    EXPECT_EQ(remaining(timeID), 150);

    // Two items take 150 down to 30, and a third ends the job although half of it is wasted. Of
    // the 4 items 1 is left, so the refused attempts used none.
    speedUp(timeID, MinuteSpeedUp, 2);
    EXPECT_EQ(remaining(timeID), 30);
    speedUp(timeID, MinuteSpeedUp, 1);
    EXPECT_THAT(ended, ElementsAre(timeID));
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetGoodsCount(MinuteSpeedUp), 1);
}

TEST_F(JobsTest, ACancelledJobNeverEndsAndOnlySomeKindsCanBeCancelled) {
    const int timeID = start(60);
    sharedMgr<TimeQueueMgr>().CancelTimeQueue(timeID);
    pass(61);
    EXPECT_THAT(cancelled, ElementsAre(timeID));
    EXPECT_THAT(ended, IsEmpty());

    // Without an onCancel hook the kind can't be cancelled: the player gets a tip and the job runs
    // to its end.
    define({.onEnd = noteIn(ended)});
    sharedMgr<TimeQueueMgr>().CancelTimeQueue(start(60));
    pass(61);
    EXPECT_THAT(screen.tips, SizeIs(1));
    EXPECT_THAT(ended, SizeIs(1));
}

TEST_F(JobsTest, TheFreeFinishWaitsForTheLastFiveMinutes) {
    // At 301 seconds the finish is refused, at 300 it is allowed. The lambda returns nothing, so
    // the refusal is read from the result of withPlayers.
    const int timeID = start(301);
    const auto finish = [timeID](sandbox::Player& player) { jobs::finishFree(player, timeID); };
    EXPECT_FALSE(server->withPlayers(finish));
    pass(1);
    EXPECT_TRUE(server->withPlayers(finish));
    EXPECT_THAT(ended, ElementsAre(timeID));
}

}  // namespace
}  // namespace lantern
