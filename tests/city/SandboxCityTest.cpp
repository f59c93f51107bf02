/*
 * Plays the city client against the sandbox server, so that requests, rules, costs and time are
 * tested on both sides at once. Tests enter the game, ask through CityMgr, and call settle so that
 * the exchange can finish before they look at the result. pass lets the open game run on, while
 * advancing the clock alone skips time that the client does not live through. owned reads the
 * client's count and onServer the server's, and several tests check that the two agree.
 */
#include "app/command/city/citybuildingcmd.h"
#include "app/config/buildingdata/CityPlots.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/SpecialItem.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace Build_Cate;
using namespace objectCateID;
using enum ProductionMode;
using BuildingLogic::IsCanUpgradeBuilding;
using sandbox::Start;
using testing::IsEmpty;

constexpr int Hour = 3600;
constexpr int ExtraQueueItem = 42013;
constexpr int MinuteSpeedUp = 46000;

class SandboxCityTest : public SandboxTest {
protected:
    static CityMgr& cityMgr() { return sharedMgr<CityMgr>(); }
    static const CityItem& city() { return *cityMgr().GetCurrentCityItem(); }
    // GetBuildingLevel picks the highest of a kind, so with several farms this names the most
    // advanced one.
    static IdPair highest(int buildID) { return city().GetBuildingLevel(buildID).id; }
    static Amount owned(int objectID) { return sharedMgr<PlayerMgr>().GetGoodsCount(objectID); }

    // Null means that the plot is empty. Tests look the building up anew after each step, because
    // cancelling or demolishing takes it off the list.
    static const BuildingItem* onPlot(int plot) {
        for (const auto& [id, building] : city().BuildingList())
            if (building.plotTag() == plot) return &building;
        return nullptr;
    }

    void build(int buildID, int plot, ProductionMode mode = PM_Resources) {
        cityMgr().CreateBuilding(buildID, plot, mode);
        settle();
    }

    void upgrade(IdPair id, ProductionMode mode = PM_Resources) {
        cityMgr().UpgradeBuilding(id, mode);
        settle();
    }

    void waitForBuilders() {
        // Lets each job's remaining time pass in turn; without jobs no time goes by.
        for (const QueueJob& job : cityMgr().queueJobs(QueueType::BuildingProQue))
            pass(static_cast<double>(job.timeInfo->remaining()));
    }

    void openResourcePacks() {
        auto& bag = sharedMgr<BagMgr>();
        for (const int pack : {90000, 90100, 91000, 91100, 92000, 92100, 93000, 93100})
            bag.UseGood(pack, static_cast<int>(bag.GetCountByOID(pack)));
        settle();
    }

    Amount onServer(int objectID) {
        // Asks the sandbox's own books, so a wrong estimate on the client cannot hide here.
        sandbox::Player owner = player();
        return sandbox::goods::count(owner, objectID);
    }

    /// The code of the one tip shown since the last call; 0 without any.
    int refusal() {
        settle();
        // Takes the tips away as it reads them, so that each call reports on one request. A tip
        // without a code gives -1, which keeps it apart from no tip at all.
        const std::vector<Tip> tips = std::exchange(screen.tips, {});
        EXPECT_LE(tips.size(), 1);
        return tips.empty() ? Err_None : tips[0].errcode.value_or(-1);
    }
};

TEST_F(SandboxCityTest, ANewAccountPlaysTheTutorialAndReachesCastleFiveOnItsOwnMeans) {
    enterGame();
    const std::pair<int, int> tutorial[] = {
        {Build_Farm, 9}, {Build_Quarry, 20}, {Build_Barrack, 39}, {Build_Institute, 40}};
    for (const auto& [buildID, index] : tutorial) {
        build(buildID, CityPlots::tagOfIndex(index), PM_Instant);
        EXPECT_TRUE(city().IsBuildingExist(buildID)) << buildID;
    }
    build(Build_Storehouse, CityPlots::tagOfIndex(41));
    waitForBuilders();

    // The time is counted from here, after the tutorial's buildings and the storehouse stand.
    const Amount began = clock.seconds();
    for (int lv = 2; lv <= 5; ++lv) {
        if (lv == 5) openResourcePacks();
        // The castle goes first in each round, since the others reached the level below it in the
        // round before. Once the castle is at 5 the rest of the round is skipped.
        for (const int buildID : {Build_Castle, Build_Storehouse, Build_Farm, Build_Quarry}) {
            if (cityMgr().buildingLevel(Build_Castle) == 5) break;
            // Checked before asking, so a shortage stops the test at the building and level where
            // the account's means run out.
            ASSERT_EQ(IsCanUpgradeBuilding(highest(buildID)).state, OperateState::NotCond)
                << buildID << " to " << lv;
            upgrade(highest(buildID));
            waitForBuilders();
        }
    }
    EXPECT_EQ(city().mapBlock().lv(), 5);
    EXPECT_LT(clock.seconds() - began, 4 * Hour);
    // No tip at all means that no step on the way was refused.
    EXPECT_THAT(screen.tips, IsEmpty());
}

TEST_F(SandboxCityTest, AnEstablishedCityHasEveryBuildingAndCouldHaveBeenBuilt) {
    enterGame(Start::Established);
    EXPECT_EQ(cityMgr().buildingLevel(Build_Castle), 15);
    const auto& buildLT = lookup<BuildLT>();
    for (const int buildID : buildLT.GetBuildIDList())
        EXPECT_TRUE(city().IsBuildingExist(buildID)) << buildID;
    for (const auto& [id, building] : city().BuildingList()) {
        EXPECT_TRUE(CityPlots::innerTags.contains(building.plotTag()) ||
                    CityPlots::outerTags.contains(building.plotTag()));
        const Amounts cond = buildLT.GetBuildCond(id.ObjectID, building.lv()).value();
        // The conditions mix buildings with other needs. Only the buildings are compared with the
        // city.
        for (const auto& [needs, lv] : cond)
            EXPECT_TRUE(!specialID::BuildingID.contains(needs) || cityMgr().buildingLevel(needs) >= lv)
                << id.ObjectID;
    }
    for (const int resourceID : {FOOD, WOOD, STONE, ORE, SILVER})
        EXPECT_FALSE(BuildingLogic::CheckResourceCapacity(resourceID)) << resourceID;
}

TEST_F(SandboxCityTest, AJobTakesItsCostAndTimeThenBringsItsLevelAndPower) {
    enterGame();
    const Amount wood = owned(WOOD);
    const Amount power = owned(POWER);
    build(Build_Farm, 2001);
    // The cost is taken when the job starts, not when it ends.
    EXPECT_EQ(owned(WOOD), wood - 100);
    // The farm takes 50 seconds: after 49 it is still at level 0 and under construction, and the
    // next second brings level and power together.
    pass(49);
    EXPECT_EQ(onPlot(2001)->lv(), 0);
    EXPECT_EQ(onPlot(2001)->blockState(), BlockState::UnderConstruction);
    pass(1);
    EXPECT_EQ(onPlot(2001)->lv(), 1);
    EXPECT_EQ(onPlot(2001)->blockState(), BlockState::Normal_State);
    EXPECT_EQ(owned(POWER), power + 5);
}

TEST_F(SandboxCityTest, BothGoldModesChargeWhatTheScreenQuotesAndNeedNoQueue) {
    enterGame();
    setOwned(GOLD, 5000);
    build(Build_Storehouse, 1002, PM_Instant);
    // Left running to fill the queue, so both upgrades below must go through without a free place.
    build(Build_Farm, 2001);
    for (const ProductionMode mode : {PM_Instant, PM_Replace}) {
        const IdPair id = highest(mode == PM_Instant ? Build_Castle : Build_Storehouse);
        // Too little wood for the storehouse, so that gold has to stand in for the rest.
        if (mode == PM_Replace) setOwned(WOOD, 10);
        // The quote is read before the upgrade; afterwards it would be the price of the level
        // after.
        const Amount goldAfter = owned(GOLD) - IsCanUpgradeBuilding(id).InstantCraft.at(GOLD);
        upgrade(id, mode);
        EXPECT_EQ(city().GetBuilding(id)->lv(), 2);
        EXPECT_EQ(owned(GOLD), goldAfter);
    }
    // The 10 wood were used first and only what was missing was paid in gold.
    EXPECT_EQ(owned(WOOD), 0);
}

TEST_F(SandboxCityTest, RefusesWhatTheRulesForbidAndChangesNothing) {
    enterGame();
    // This job stays unfinished through all the cases, which keeps the only queue full.
    build(Build_Storehouse, 1002);
    const IdPair storehouse = onPlot(1002)->id();
    setOwned(GOLD, 0);
    // The farm can still be paid for and the quarry cannot. Both meet the full queue, yet the
    // quarry is refused for resources, so resources are checked first.
    setOwned(ORE, 35);
    const Amount wood = onServer(WOOD);

    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { build(Build_Farm, 2001); }, Err_Building_Queue_Is_Full},
        {[&] { build(Build_Quarry, 2001); }, Err_Resource},
        {[&] { build(Build_Farm, 2001, PM_Instant); }, Err_Gold},
        {[&] { build(Build_Farm, 1003); }, Err_Bad_Request},
        {[&] { build(Build_Farm, 2001, static_cast<ProductionMode>(3)); }, Err_Bad_Request},
        {[&] { build(Build_Storehouse, 1003); }, Err_Building_OnlyOne},
        {[&] { build(Build_Gold, 2001); }, Err_Building_Cond},
        {[&] { upgrade(highest(Build_Castle)); }, Err_Building_Cond},
        {[&] { upgrade(highest(Build_GoblinShop)); }, Err_MaxLv},
        {[&] { upgrade(storehouse, PM_Instant); }, Err_Building_Busy},
        {[&] { cityMgr().DemolishBuilding(highest(Build_Wall), PM_Resources); }, Err_Bad_Request},
        {[&] { citybuildingcmd::sendCreateBuilding(20099, 1003, PM_Resources); }, Err_Building_Not_Found},
        {[&] {
             // Sent as a bare command, because CityMgr drops an upgrade for a building that the
             // city does not hold and the server would not be asked.
             citybuildingcmd::sendUpgradeBuilding({Build_Farm, 99}, PM_Resources);
         },
         Err_Building_Not_Found},
        // A taken plot is refused in silence.
        {[&] { build(Build_Farm, CityPlots::goblinShopTag); }, Err_None},
    };
    for (const auto& [request, code] : cases) {
        request();
        EXPECT_EQ(refusal(), code);
    }
    EXPECT_EQ(onServer(WOOD), wood);
    // Entering again loads what the server kept, so a building added by a refused request would
    // show in the count.
    enterGame();
    EXPECT_EQ(city().BuildingList().size(), 5);
}

TEST_F(SandboxCityTest, TheExtraQueueRunsASecondJobAndACancelledJobGivesBackHalf) {
    enterGame();
    // Granted on the server's side; settle then brings the second place in the queue to the
    // client.
    server->withPlayers([](sandbox::Player& owner) { sandbox::buffs::grant(owner, ExtraQueueItem); });
    settle();
    const Amount wood = owned(WOOD);
    build(Build_Farm, 2001);
    upgrade(highest(Build_Wall));
    const std::vector<QueueJob> jobs = cityMgr().queueJobs(QueueType::BuildingProQue);
    ASSERT_EQ(jobs.size(), 2);

    for (const QueueJob& job : jobs)
        sharedMgr<TimeQueueMgr>().CancelTimeQueue(job.timeInfo->timeid());
    // An hour would show a cancelled job that still finished. The unbuilt farm is gone and the
    // wall stays at level 1.
    pass(Hour);
    EXPECT_EQ(onPlot(2001), nullptr);
    EXPECT_EQ(cityMgr().buildingLevel(Build_Wall), 1);
    // The farm cost 100 wood and the wall 1,800. Half of the 1,900 comes back, so 950 are lost.
    EXPECT_EQ(owned(WOOD), wood - (100 + 1800) / 2);
}

TEST_F(SandboxCityTest, AJobIsFreeOnlyOnceItemsOrTimeHaveBroughtItWithinTheFreeTime) {
    enterGame();
    build(Build_Storehouse, 1002, PM_Instant);
    const IdPair castle = highest(Build_Castle);
    upgrade(castle);
    cityMgr().SpeedUpUpgradeByVip(castle);
    settle();
    // With 600 seconds to go the free finish is asked for too early and changes nothing.
    ASSERT_EQ(city().GetBuilding(castle)->timeInfo()->remaining(), 600);

    setOwned(MinuteSpeedUp, 5);
    sharedMgr<TimeQueueMgr>().SpeedUp(city().GetBuilding(castle)->timeInfo()->timeid(), MinuteSpeedUp, 5);
    settle();
    // Five items of a minute each take 300 seconds off, and what remains is within the free time.
    EXPECT_EQ(city().GetBuilding(castle)->timeInfo()->remaining(), 300);
    cityMgr().SpeedUpUpgradeByVip(castle);
    settle();
    EXPECT_EQ(city().GetBuilding(castle)->lv(), 2);
    EXPECT_FALSE(city().GetBuilding(castle)->isBusy());
}

TEST_F(SandboxCityTest, DemolishesWithTimeOrAtOnceWithAnItem) {
    enterGame();
    const Amount power = owned(POWER);
    build(Build_Farm, 2001, PM_Instant);
    build(Build_Quarry, 2002, PM_Instant);
    cityMgr().DemolishBuilding(highest(Build_Farm), PM_Resources);
    // Demolishing takes 25 seconds, half of the 50 the farm needs to be built.
    pass(24);
    EXPECT_EQ(onPlot(2001)->blockState(), BlockState::Demolishing);
    pass(1);
    EXPECT_EQ(onPlot(2001), nullptr);

    setOwned(SpecialItem::DEMOLITION, 0);
    cityMgr().DemolishBuilding(highest(Build_Quarry), PM_Instant);
    // Without the item nothing is torn down: the quarry is still there for the second attempt.
    EXPECT_EQ(refusal(), Err_Not_Enough);
    setOwned(SpecialItem::DEMOLITION, 1);
    cityMgr().DemolishBuilding(highest(Build_Quarry), PM_Instant);
    settle();
    EXPECT_EQ(onPlot(2002), nullptr);
    EXPECT_EQ(owned(SpecialItem::DEMOLITION), 0);
    // Both buildings added power when they were finished, and both took it away again when they
    // went.
    EXPECT_EQ(owned(POWER), power);
}

TEST_F(SandboxCityTest, FieldsYieldFromTheMomentTheyStandEvenWhileTheGameIsClosed) {
    enterGame();
    build(Build_Loggingfield, 2001);
    const Amount wood = owned(WOOD);
    // The clock moves without the game running. The 70 seconds cover the construction, and ten
    // hours at 40 an hour make the 400 below.
    clock.advance(70 + 10 * Hour);
    enterGame();
    EXPECT_EQ(owned(WOOD), wood + 400);

    pass(Hour);
    // The client's estimate grows in fractions, hence the tolerance, while the server's count is
    // compared exactly.
    EXPECT_NEAR(city().GetResourceCount(WOOD).value(), static_cast<double>(wood + 440), 0.01);
    EXPECT_EQ(onServer(WOOD), wood + 440);
    clock.advance(4000 * Hour);
    enterGame();
    // Four thousand hours at 40 would bring 160,000 more, but the store stops at its capacity.
    EXPECT_EQ(owned(WOOD), 202'000);
}

TEST_F(SandboxCityTest, TheEstimateIsPutRightAtAFullStoreAndAfterTheMachineHasSlept) {
    enterGame(Start::Established);
    const Amount capacity = BuildingLogic::GetResourceInfo(WOOD).TotalCapacity;
    setOwned(WOOD, capacity - 1);
    pass(5);
    // The client's own estimate may step past the capacity, so an exact match shows that the
    // server's count has replaced it.
    EXPECT_EQ(owned(WOOD), capacity);

    constexpr int WoodBoostForADay = 42009;
    server->withPlayers([](sandbox::Player& owner) { sandbox::buffs::grant(owner, WoodBoostForADay); });
    setOwned(WOOD, 0);
    // The game stays open but lives through none of these thirty hours, which outlast the boost.
    // An estimate that applied the boost to all of them would be too high.
    clock.advance(30 * Hour);
    pass(1);
    // Below the capacity, so that the agreement checked next does not come merely from both counts
    // stopping at a full store.
    EXPECT_LT(onServer(WOOD), capacity);
    EXPECT_NEAR(owned(WOOD), onServer(WOOD), 1);
}

TEST_F(SandboxCityTest, TroopsEatTheFoodDownToNothing) {
    enterGame();
    // Replaces the server's reckoning of what troops eat with a flat 600 an hour, so no troops are
    // needed.
    sandbox::city::hooks(server->world()).upkeep = [](sandbox::Player&, double) { return 600.0; };
    setOwned(FOOD, 1000);
    pass(Hour);
    EXPECT_EQ(onServer(FOOD), 400);
    pass(Hour);
    // The second hour wants 600 and finds 400; the count ends at 0, not at -200.
    EXPECT_EQ(onServer(FOOD), 0);
}

TEST_F(SandboxCityTest, TheGoldMineFillsToItsLimitAndIsCollectedOnce) {
    enterGame();
    setOwned(SpecialItem::GOLD_MINE_PLAN, 1);
    build(Build_Gold, 2001, PM_Instant);
    const IdPair mine = highest(Build_Gold);
    // Read after the mine is built, so that the price of building at once is not mixed up with
    // what is collected.
    const Amount gold = owned(GOLD);
    pass(2 * Hour);
    EXPECT_EQ(city().GetBuildingResource(mine, GOLD), 20);
    // At 10 an hour the 62 hours would make 620, and the mine stops at 500.
    clock.advance(60 * Hour);

    cityMgr().sendGetBuildingResource(mine);
    // Sent before the first request is settled. The first empties the mine, so the second is
    // refused and pays nothing.
    cityMgr().sendGetBuildingResource(mine);
    EXPECT_EQ(refusal(), Err_Not_Finished);
    EXPECT_EQ(owned(GOLD), gold + 500);
    EXPECT_EQ(city().GetBuildingResource(mine, GOLD), 0);
}

TEST_F(SandboxCityTest, TheShrineGivesExperienceForEveryWholePeriod) {
    enterGame(Start::Established);
    // Shared with the tally, because the server's world keeps that function and may call it after
    // this test's own variables are gone.
    auto given = std::make_shared<Amount>(0);
    const auto tally = [given](sandbox::Player&, const Amounts& gains) { *given += gains.at(HERO_EXP); };
    sandbox::goods::setKeeper(server->world(), {HERO_EXP}, {.count = {}, .add = tally, .list = {}});
    const Amount gift = 270 * cityMgr().buildingLevel(Build_HeroExpAltar);

    // One second short of three periods of 600 seconds: two gifts are due, and the next second
    // brings the third.
    clock.advance(1799);
    settle();
    EXPECT_EQ(*given, 2 * gift);
    pass(1);
    EXPECT_EQ(*given, 3 * gift);
}

TEST_F(SandboxCityTest, RenamingTakesAnItemAndLasts) {
    enterGame();
    const auto& names = record<CityNameEvent>(cityMgr());
    const IdPair id = cityMgr().GetCurrentCityID();
    setOwned(SpecialItem::CITY_CHANGE_NAME, 1);
    cityMgr().ChangeCityName(id, std::string(25, 'a'));
    // The refused name costs nothing; the only item is still there for the next request.
    EXPECT_EQ(refusal(), Err_Name_Invalid);
    cityMgr().ChangeCityName(id, "Aldermoor");
    cityMgr().ChangeCityName(id, "Fernhollow");
    // The first rename used up the item, so the second is refused and a single name event is
    // recorded.
    EXPECT_EQ(refusal(), Err_ChangeName_Item);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0].newName, "Aldermoor");

    // A new start forgets the client's copy, so the name read below has come back from the server.
    enterGame();
    sharedMgr<OtherMgr>().reqPlayerByID(player().id());
    settle();
    EXPECT_EQ(sharedMgr<OtherMgr>().getCityPoint(player().id()).value().cityName, "Aldermoor");
}

TEST_F(SandboxCityTest, ACityBurnsForItsTime) {
    enterGame();
    // Set on the server only; the client has to learn of both the start and the end of the fire.
    server->withPlayers([](sandbox::Player& owner) { sandbox::city::burn(owner, 60); });
    pass(59);
    EXPECT_EQ(city().GetCityBlockState(), BlockState::Fired);
    pass(1);
    EXPECT_EQ(city().GetCityBlockState(), BlockState::Normal_State);
}

}  // namespace
}  // namespace lantern
