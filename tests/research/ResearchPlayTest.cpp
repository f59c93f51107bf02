/*
 * Plays research end to end against the sandbox server and compares what the client's managers
 * show with what was quoted before and what the server holds. Most steps go through study(), which
 * sends a request, lets the exchange settle and turns the newest tip into an error code. Tests
 * that need an academy start from Start::Established, while the first one uses the default start
 * to show the state without one.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/logic/research/TechnologyLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "sandbox/item/Goods.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using enum ProductionMode;

constexpr int cropRotation = 52000;
constexpr int forestry = 52001;
constexpr int holyOrders = 50010;
constexpr int endurance = 50014;

class ResearchPlay : public SandboxTest {
protected:
    static ResearchInstituteMgr& academy() { return sharedMgr<ResearchInstituteMgr>(); }
    static const TechnologyItem& item(int id) { return *academy().GetTechnologyItem(id); }
    static Amount owned(int objectID) { return sharedMgr<PlayerMgr>().GetGoodsCount(objectID); }

    // Asks the sandbox player, where owned() asks the client's manager, so the two sides can be
    // held against each other.
    Amount foodOnServer() {
        sandbox::Player self = player();
        return sandbox::goods::count(self, FOOD);
    }

    /// The code that refused it. It is sent even where the manager would hold it back.
    int study(int id, ProductionMode way = PM_Resources) {
        item(id).Research(way);
        settle();
        // The exchange empties the tips, so the next call cannot read this refusal again. If
        // several tips came, the last one counts, and it must carry a code.
        return screen.tips.empty() ? Err_None : std::exchange(screen.tips, {}).back().errcode.value();
    }
};

TEST_F(ResearchPlay, AFirstCityHasTheRootsOfTheTreesAndTheFirstTier) {
    enterGame();
    std::vector<int> unlocked;
    for (const auto& [id, research] : academy().technologylist())
        if (research.UnLock()) unlocked.push_back(id);
    for (const auto& [kind, troop] : sharedMgr<BarracksMgr>().trooplist())
        if (troop.UnLock()) unlocked.push_back(kind);
    // The order counts too: unlocked technologies come first, in the order of their list, and the
    // troops follow.
    EXPECT_THAT(unlocked, testing::ElementsAre(50000, 51000, 52000, 80000, 80001, 80002, 80003));
    EXPECT_EQ(study(50000), Err_COND_NOT_ENOUGH) << "there is no academy yet";
}

TEST_F(ResearchPlay, TakesWhatWasQuotedAndGivesWhatWasPromised) {
    enterGame(sandbox::Start::Established);
    const int level = item(cropRotation).lv();
    const Amount output = BuildingLogic::GetResourceInfo(FOOD).TotalOutPut;
    // Must be taken before the request, which spends the stock and later raises the level the
    // quote is for.
    const ResearchCheck quote = TechnologyLogic::IsCanResearchTechnology(cropRotation);

    EXPECT_EQ(study(cropRotation), Err_None);
    EXPECT_EQ(owned(ORE), quote.ResourceCond.at(ORE).owned - quote.ResourceCond.at(ORE).needed);
    // One running job fills the queue, so another technology is refused, and so is an instant
    // finish of the same one.
    EXPECT_EQ(study(forestry), Err_Queue_Full);
    EXPECT_EQ(study(cropRotation, PM_Instant), Err_Queue_Full);

    // Enters again before any time has passed, so the job must come back with its whole quoted
    // time left.
    enterGame();
    EXPECT_EQ(item(cropRotation).timeInfo()->remaining(), quote.RealTime);
    pass(static_cast<double>(quote.RealTime));
    EXPECT_EQ(item(cropRotation).lv(), level + 1);
    EXPECT_TRUE(QueueLogic::CheckQueue(QueueType::TechProQue));
    EXPECT_EQ(academy().GetPercentage(PropertyAdditionID::FoodProduction), quote.Result.begin()->second);
    EXPECT_GT(BuildingLogic::GetResourceInfo(FOOD).TotalOutPut, output);

    // The server's farms and its troops agree with what the client shows.
    const Amount net =
        BuildingLogic::GetResourceInfo(FOOD).TotalOutPut - sharedMgr<BarracksMgr>().GetTroopUpKeep();
    const Amount before = foodOnServer();
    // Output and upkeep are hourly rates, so 3600 seconds should add the net amount once. The
    // tolerance of 1 leaves room for fractions.
    pass(3600);
    EXPECT_NEAR(foodOnServer() - before, net, 1);
}

TEST_F(ResearchPlay, ACancelledOneGivesNothingAndFreesTheQueue) {
    enterGame(sandbox::Start::Established);
    const int level = item(forestry).lv();
    study(forestry);
    sharedMgr<TimeQueueMgr>().CancelTimeQueue(item(forestry).timeInfo()->timeid());
    settle();
    EXPECT_EQ(item(forestry).state(), TechnologyState::TechIdle);
    EXPECT_EQ(item(forestry).lv(), level);
    // A second study is accepted only if the cancelled job has really left the queue.
    EXPECT_EQ(study(cropRotation), Err_None);
}

TEST_F(ResearchPlay, UnlocksItsTroopsAndTheResearchBelowIt) {
    enterGame(sandbox::Start::Established);
    server->give(GOLD, 100'000);
    settle();
    EXPECT_FALSE(sharedMgr<BarracksMgr>().CheckTroopLock(82000));
    EXPECT_EQ(study(endurance), Err_COND_NOT_ENOUGH);

    bool unlockedAtRedraw = false;
    // Records the lock at the moment of the event, because a screen that redraws on it must
    // already find the new state.
    listen(academy(), [&](const TechnologyEvent&) { unlockedAtRedraw = item(endurance).UnLock(); });
    // Runs for 50010 to 50013. The check at the top looks back on the rounds before, so the first
    // three must leave endurance locked and the fourth must unlock it.
    for (int id = holyOrders; id < endurance; ++id) {
        EXPECT_FALSE(unlockedAtRedraw);
        // Read before paying, since the price belongs to the level about to be researched.
        const Amount left = owned(GOLD) - TechnologyLogic::IsCanResearchTechnology(id).InstantCraft;
        EXPECT_EQ(study(id, PM_Instant), Err_None);
        EXPECT_EQ(owned(GOLD), left);
    }
    EXPECT_TRUE(unlockedAtRedraw);
    EXPECT_TRUE(sharedMgr<BarracksMgr>().CheckTroopLock(82000));
    EXPECT_EQ(study(holyOrders, PM_Instant), Err_MaxLv);
    EXPECT_EQ(study(endurance, PM_Instant), Err_None);
    EXPECT_EQ(study(endurance, PM_Instant), Err_COND_NOT_ENOUGH) << "the academy is too low";
}

}  // namespace
}  // namespace lantern
