/*
 * Plays training, dismissal and healing through the client managers against the sandbox server,
 * and compares the outcome with the quotes the client gave beforehand. The fixture's helpers send
 * a request, let it settle and return the error code shown to the player, or Err_None. Tests read
 * counts and goods first, act, and then check the difference, because the established game starts
 * with troops, wounded and goods of its own. Time moves only when a test passes it.
 */
#include "app/constant/ErrDefine.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/logic/troop/BarracksLogic.h"
#include "app/logic/troop/HospitalLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "sandbox/troop/Troops.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using enum ProductionMode;
using enum QueueType;
using testing::IsEmpty;

constexpr int guard = 80000;
constexpr int boulder = 86000;

class TroopPlay : public SandboxTest {
protected:
    TroopPlay() { enterGame(sandbox::Start::Established); }

    static BarracksMgr& barracks() { return sharedMgr<BarracksMgr>(); }
    static Amount owned(int objectID) { return sharedMgr<PlayerMgr>().GetGoodsCount(objectID); }
    // Needs a job in the queue, since at(0) throws on an empty list.
    static TimeInfo jobOf(QueueType queue) { return barracks().queueJobs(queue).at(0).timeInfo; }

    /// The code that refused the last request.
    int outcome() {
        settle();
        // Takes the newest tip and empties the list in the same step. A tip left behind would be
        // mistaken for the answer to the next request.
        return screen.tips.empty() ? Err_None : std::exchange(screen.tips, {}).back().errcode.value();
    }

    int train(int kind, Amount count, ProductionMode mode = PM_Resources) {
        barracks().ProductTroop(kind, count, mode);
        return outcome();
    }

    int cure(const Amounts& patients, ProductionMode mode = PM_Resources) {
        barracks().CureTroop(patients, mode);
        return outcome();
    }

    void cancel(QueueType queue) {
        sharedMgr<TimeQueueMgr>().CancelTimeQueue(jobOf(queue)->timeid());
        settle();
    }
};

TEST_F(TroopPlay, TrainingTakesWhatWasQuotedAndRaisesCountUpkeepAndPower) {
    const Amount idle = barracks().GetIdleTroopCount(guard);
    const Amount upkeep = barracks().GetTroopUpKeep();
    const Amount ore = owned(ORE);
    const Amount power = owned(POWER);
    // The quote must be taken before training, while the queue is free and the stock untouched.
    const TrainingCheck quote = BarracksLogic::IsCanProductTroop(guard, 100);

    EXPECT_EQ(train(guard, 100), Err_None);
    EXPECT_EQ(owned(ORE), ore - quote.ResourceCond.at(ORE).needed);
    EXPECT_EQ(jobOf(ArmyProQue)->remaining(), quote.RecruitTime);
    EXPECT_EQ(train(guard, 1), Err_Queue_Full);

    server->give(46000, 1);
    sharedMgr<TimeQueueMgr>().SpeedUp(jobOf(ArmyProQue)->timeid(), 46000, 1);
    // The speed-up item takes a minute off, so the job should end 60 seconds before the quoted
    // time. One second ahead of that the count is unchanged, and two seconds later the troops are
    // there.
    pass(static_cast<double>(quote.RecruitTime) - 61);
    EXPECT_EQ(barracks().GetIdleTroopCount(guard), idle);
    pass(2);
    EXPECT_EQ(barracks().GetIdleTroopCount(guard), idle + 100);
    EXPECT_THAT(barracks().productList().jobs(), IsEmpty());
    EXPECT_GT(barracks().GetTroopUpKeep(), upkeep);
    // 100 guards raise the power by 2 each.
    EXPECT_EQ(owned(POWER), power + 200);
    // The server's own upkeep figure must match the one the client computed.
    server->withPlayers(
        [](sandbox::Player& self) { EXPECT_EQ(sandbox::troops::upkeep(self), barracks().GetTroopUpKeep()); });
}

TEST_F(TroopPlay, JobsOutliveARestartAndEndWhileAway) {
    const Amount idle = barracks().GetIdleTroopCount(guard);
    train(guard, 100);
    cure({{guard, 200}});

    // Entering again without a start stage continues the same game, so both jobs must come back
    // from the server.
    enterGame();
    EXPECT_FALSE(QueueLogic::CheckQueue(ArmyProQue));
    EXPECT_FALSE(QueueLogic::CheckQueue(CureProQue));
    // An hour goes by on the clock before the next entry, so both jobs finish while the player is
    // away.
    clock.advance(3600);
    enterGame();
    // 100 from training and 200 from the cure.
    EXPECT_EQ(barracks().GetIdleTroopCount(guard), idle + 300);
    EXPECT_TRUE(QueueLogic::CheckQueue(ArmyProQue));
}

TEST_F(TroopPlay, GoldTrainsAtOnceBesideARunningJobWhichCancelsForHalf) {
    train(guard, 100);
    // Set after the job has been paid for. Fifty guards need 2500 ore, so nearly all of it has to
    // be covered by gold.
    setOwned(ORE, 10);
    const Amount idle = barracks().GetIdleTroopCount(guard);
    const Amount gold = owned(GOLD);
    // The price depends on the stock, so it is read after the ore was lowered and before the
    // purchase.
    const Amount price = BarracksLogic::IsCanProductTroop(guard, 50).InstantCraft;

    EXPECT_EQ(train(guard, 50, PM_Replace), Err_None);
    EXPECT_EQ(owned(GOLD), gold - price);
    cancel(ArmyProQue);
    // Half of the 5000 ore paid for 100 guards. The result is exactly 2500, which shows that the
    // purchase also used up the 10 ore that were left.
    EXPECT_EQ(owned(ORE), 100 * 50 / 2);
    EXPECT_EQ(barracks().GetIdleTroopCount(guard), idle + 50);
    EXPECT_THAT(barracks().productList().jobs(), IsEmpty());
    // The refund pays for 50 guards, and 51 would need 2550 ore.
    EXPECT_EQ(train(guard, 51), Err_Resource);
}

TEST_F(TroopPlay, BarracksAndWallHoldSoManyAndNoMore) {
    EXPECT_EQ(train(guard, BarracksLogic::GetCanProductMaxSizeWithoutRes(guard) + 1), Err_Train_Max);
    EXPECT_EQ(train(guard, -5, PM_Instant), Err_Bad_Request);
    EXPECT_EQ(train(guard, 5, static_cast<ProductionMode>(7)), Err_Bad_Request);
    // Goes to the troop item directly, because ProductTroop sends nothing for a locked kind and
    // the server's refusal would never be seen.
    barracks().GetTroopItem(83000)->Product(1, sharedMgr<CityMgr>().GetCurrentCityID(), PM_Resources);
    EXPECT_EQ(outcome(), Err_Train_Cond);

    const Amount wall = sharedMgr<CityMgr>().GetCurrentCityItem()->GetMarchSize(Build_Cate::Build_Wall);
    // Leaves room for exactly ten more traps.
    server->give(boulder, wall - barracks().GetIdleTroopTotalCount(TRAP_ARMY) - 10);
    EXPECT_EQ(train(boulder, 6), Err_None);
    // Traps still in production already take up room: 6 + 5 is one more than the ten places left,
    // while 6 + 4 fits exactly.
    EXPECT_EQ(train(boulder, 5, PM_Instant), Err_Train_Max);
    EXPECT_EQ(train(boulder, 4, PM_Instant), Err_None);
    pass(60);
    EXPECT_EQ(barracks().GetIdleTroopTotalCount(TRAP_ARMY), wall);
}

TEST_F(TroopPlay, OnlyIdleTroopsCanBeDismissed) {
    const Amount idle = barracks().GetIdleTroopCount(guard);
    barracks().DismissTroop(guard, idle + 1);
    EXPECT_EQ(outcome(), Err_Troop_Not_Enough);
    barracks().DismissTroop(guard, idle / 2);
    EXPECT_EQ(outcome(), Err_None);
    // Written as idle - idle / 2 so that it also holds for an odd count, where the integer
    // division rounds down.
    EXPECT_EQ(barracks().GetIdleTroopCount(guard), idle - idle / 2);
}

TEST_F(TroopPlay, TheWoundedComeBackByAJobOrForGoldAndNoneAreLost) {
    const Amount idle = barracks().GetIdleTroopTotalCount();
    const Amount wounded = HospitalLogic::GetHospitalInfo().InjuredCount;
    // Two groups of ten are healed below, and some wounded must remain for the final plan.
    ASSERT_GT(wounded, 20);
    EXPECT_EQ(cure({{guard, wounded + 1}}), Err_Troop_Not_Enough);

    cure({{guard, 10}});
    EXPECT_EQ(HospitalLogic::GetHospitalInfo().CureCount, 10);
    EXPECT_EQ(cure({{guard, 10}}), Err_Queue_Full);
    const Amount gold = owned(GOLD);
    // Healing for gold needs no queue, so it works beside the running job that has just blocked a
    // second one.
    EXPECT_EQ(cure({{guard, 10}}, PM_Instant), Err_None);
    EXPECT_EQ(owned(GOLD), gold - HospitalLogic::GetTroopCureInfo({{guard, 10}}).InstantCraft);
    cancel(CureProQue);
    // The ten from the cancelled job are wounded again. Only the ten healed for gold have left the
    // hospital.
    EXPECT_EQ(HospitalLogic::GetHospitalInfo().InjuredCount, wounded - 10);

    const CurePlan all = HospitalLogic::GetAllTroopCureInfo();
    cure(all.CureList);
    EXPECT_EQ(jobOf(CureProQue)->remaining(), all.RecruitTime);
    pass(all.RecruitTime);
    EXPECT_THAT(HospitalLogic::GetHospitalInfo().wounded, IsEmpty());
    EXPECT_THAT(barracks().cureList().jobs(), IsEmpty());
    // Everyone wounded at the start is now idle, including those whose first cure was cancelled.
    EXPECT_EQ(barracks().GetIdleTroopTotalCount(), idle + wounded);
}

}  // namespace
}  // namespace lantern
