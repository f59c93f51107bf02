/*
 * Feeds hand-written server messages to the barracks and hospital code and checks the resulting
 * counts, jobs, events, requests and prices. The fixture first delivers a city with a small stock,
 * and its helpers then build troop counts, training lists and cure lists for that city or another.
 * Messages change the shared managers, and BarracksLogic and HospitalLogic compute their answers
 * from that state, so a test must deliver its city, counts and buffs before it asks for a quote.
 * Expected figures follow from per-head costs that stay the same across the tests.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/Sound.h"
#include "app/logic/troop/BarracksLogic.h"
#include "app/logic/troop/HospitalLogic.h"
#include "app/models/ViewEvents.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "protocol/globalcmd/Troop.h"
#include "tests/troop/ScriptedTown.h"

namespace lantern {
namespace {

using namespace objectCateID;
using enum OperateState;
using enum OperateType;
using enum QueueType;
using enum TroopState;
using testing::ElementsAre;
using testing::IsEmpty;

class Barracks : public ScriptedTown {
protected:
    // Ore is the scarce item: a guard (80000) costs 75 food, 75 wood and 50 ore, so 260 ore pays
    // for five while the food would reach for thirteen and the wood for ten.
    Barracks() { receiveCity({{FOOD, 1000}, {WOOD, 800}, {STONE, 0}, {ORE, 260}, {SILVER, 1000}}); }

    // Sends one complete set of counts for a city. The text in `more` is parsed first and the city
    // and counts are then added to that message, so it can carry extra fields such as marching
    // armies.
    void receiveCounts(const std::map<TroopState, Amounts>& counts, IdPair city = town,
                       const std::string& more = "") {
        auto push = fromText<tutorial::CityDataPB>(more);
        *push.mutable_cityid() = toMessage(city);
        for (const auto& [state, troops] : counts) {
            tutorial::TroopDataPB& body = *push.add_troopdata();
            body.set_state(static_cast<int>(state));
            *body.mutable_troop() = toPairs(troops);
        }
        receive(STC_UPDATE_TROOP_CENTER, push);
    }

    // Builds the part that training and cure entries share: a batch of five, its city and its
    // countdown. Doubled braces are how fmt writes a literal brace.
    static std::string job(int timeID, int kind, int seconds, IdPair city = town) {
        return fmt::format(
            "troop {{ key: {} value: 5 }} city {{ ObjectID: {} PrivateID: {} }}"
            "timeInfo {{ timeID: {} remaining: {} }}",
            kind, city.ObjectID, city.PrivateID, timeID, seconds);
    }

    // A training entry carries the timeID twice, once on the entry itself and once inside
    // timeInfo, and both must name the same job.
    void receiveTraining(int timeID, int kind, int seconds, IdPair city = town) {
        receiveText(STC_TROOP_PRODUCT_DATA_BACK, fmt::format("troopProductList {{ timeID: {} {} }}", timeID,
                                                             job(timeID, kind, seconds, city)));
    }

    // Each call sends a whole cure list with a single job in it, which matters because a later
    // list replaces the earlier one.
    void receiveCure(int timeID) {
        receiveText(STC_REQUEST_CURE_TROOP_LIST_BACK, "cureTroopList {" + job(timeID, 80000, 60) + "}");
    }
};

TEST_F(Barracks, GiveTheirStartUpNoticeOncePerGameWhicheverListComesLast) {
    const auto& notices = record<ViewEventEnum::event_initnotice>(gViewEvent());
    barracks.Init();
    EXPECT_EQ(sent(CTS_TROOP_PRODUCT_DATA).size(), 1);
    EXPECT_EQ(sent(CTS_REQUEST_CURE_TROOP_LIST).size(), 1);

    receive(STC_TROOP_PRODUCT_DATA_BACK);
    receive(STC_TROOP_PRODUCT_DATA_BACK);
    // The training list has arrived twice, yet the notice still waits for the cure list. A count
    // of replies instead of a flag for each list would fail here.
    EXPECT_THAT(notices, IsEmpty());
    receive(STC_REQUEST_CURE_TROOP_LIST_BACK);
    receive(STC_REQUEST_CURE_TROOP_LIST_BACK);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].moduleName, "BarracksMgr");

    // Refresh resets the wait for both lists, so a second notice is due. This time the lists
    // arrive in the opposite order.
    barracks.Refresh();
    receive(STC_REQUEST_CURE_TROOP_LIST_BACK);
    receive(STC_TROOP_PRODUCT_DATA_BACK);
    EXPECT_EQ(notices.size(), 2);
}

TEST_F(Barracks, KeepAJobUntilTheServerEndsIt) {
    receiveTraining(1, 80000, 10);
    receiveTraining(2, 86000, 90);
    // FOOD is not a troop kind, so this entry must create no job and no queue event.
    receiveTraining(3, FOOD, 10);
    // A known timeID updates the job in place and is reported as CHANGE. Job 2 is missing from
    // this list but stays, since training lists add to what is known.
    receiveTraining(1, 80000, 20);
    EXPECT_THAT(takeQueueChanges(),
                ElementsAre(QueueChange{ADD, ArmyProQue, 1}, QueueChange{ADD, TrapProQue, 2},
                            QueueChange{CHANGE, ArmyProQue, 1}));

    pass(30);
    // The countdown went from 20 past its end and stops at 0 instead of turning negative. The job
    // is still listed because the server has not ended it.
    EXPECT_EQ(barracks.productList().jobs().at(1).timeInfo->remaining(), 0);
    // NotCond is the answer for a free queue. An expired job no longer blocks its queue, while the
    // trap job, with 60 of its 90 seconds left, does.
    EXPECT_EQ(BarracksLogic::checkQueue(ARMY), NotCond);
    EXPECT_EQ(BarracksLogic::checkQueue(TRAP_ARMY), QueueFull);

    receiveText(STC_TIME_SPEED_UP_BACK, "timeInfo { timeID: 2 queueCate: 4 remaining: 7 }");
    pass(2);
    // The speed-up message sets the remaining time to 7, and two seconds later 5 are left.
    EXPECT_EQ(barracks.queueJobs(TrapProQue).at(0).timeInfo->remaining(), 5);

    receiveText(STC_TROOP_PRODUCT_FINISH, "timeID: 1");
    // No job has this number, so the message must leave no trace in the queue changes below.
    receiveText(STC_TROOP_PRODUCT_FINISH, "timeID: 99");
    receiveText(STC_TIME_CANCEL_BACK, "timeID: 2");
    EXPECT_THAT(takeQueueChanges(),
                ElementsAre(QueueChange{CHANGE, TrapProQue, 2}, QueueChange{REMOVE, ArmyProQue, 1},
                            QueueChange{REMOVE, TrapProQue, 2}));
    EXPECT_THAT(screen.sounds, ElementsAre(Sound::TimeOver, Sound::TimeOver));
}

TEST_F(Barracks, DropACureJobThatALaterListLeavesOut) {
    receiveCure(4);
    // This list no longer names job 4. Its removal is reported before job 5 is added, so the cure
    // queue does not appear to hold two jobs.
    receiveCure(5);
    receiveText(STC_CURE_TROOP_FINISH, "timeInfo { timeID: 5 }");
    EXPECT_THAT(takeQueueChanges(),
                ElementsAre(QueueChange{ADD, CureProQue, 4}, QueueChange{REMOVE, CureProQue, 4},
                            QueueChange{ADD, CureProQue, 5}, QueueChange{REMOVE, CureProQue, 5}));
    EXPECT_THAT(barracks.cureList().jobs(), IsEmpty());
}

TEST_F(Barracks, ForgetEverythingAndStopTheirCountdownsAtANewGame) {
    receiveCounts({{Troop_Idle, {{80000, 9}}}});
    receiveTraining(1, 80000, 60);
    // Keeps hold of the countdown itself, so that it can still be read after the manager has
    // dropped the job.
    const TimeInfo shown = barracks.productList().jobs().at(1).timeInfo;

    barracks.Refresh();
    pass(5);
    // Five seconds passed but the value stayed at 60, which shows that a forgotten job no longer
    // ticks.
    EXPECT_EQ(shown->remaining(), 60);
    // CheckTroopLock returns true for an unlocked kind, so false means that the unlock is gone as
    // well.
    EXPECT_FALSE(barracks.CheckTroopLock(80000));
    EXPECT_EQ(barracks.GetTroopTotalCount(), 0);
}

TEST_F(Barracks, ReplaceAllCountsButKeepUnlocks) {
    // 79999 is not a known kind. Its count is skipped here without harm to the others, while
    // asking for it by number throws, as the last line checks.
    receiveCounts({{Troop_Idle, {{80000, 9}, {86000, 4}, {79999, 1}}}, {Troop_Injured, {{80001, 2}}}});
    EXPECT_EQ(barracks.GetIdleTroopTotalCount(), 9);
    EXPECT_EQ(barracks.GetIdleTroopTotalCount(TRAP_ARMY), 4);
    // The wounded count towards the load as well: nine of 80000 carry 7 each and two of 80001
    // carry 6 each. The four traps add nothing.
    EXPECT_EQ(barracks.GetResourceLoad(), 9 * 7 + 2 * 6);

    const auto& changes = record<TroopEvent>(barracks);
    const auto& hospital = record<ViewEventEnum::event_hospital_cure_army>(gViewEvent());
    // A message without counts means zero for each kind, not "no change".
    receiveCounts({});
    EXPECT_EQ(barracks.GetIdleTroopCount(80000), 0);
    EXPECT_TRUE(barracks.CheckTroopLock(80001));
    // 28 events for one message, though just three known kinds had a count, so listeners must
    // expect events for kinds that were already at zero.
    EXPECT_EQ(changes.size(), 16 + 12);
    EXPECT_EQ(hospital.size(), 1);
    EXPECT_THROW(barracks.GetIdleTroopCount(79999), std::logic_error);
}

TEST_F(Barracks, LeaveTheCurrentCityAloneWhenAnotherIsMeant) {
    constexpr IdPair other{30000, 2};
    receiveCity({}, {}, other);
    // The city that arrives last becomes the current one, so the choice has to be set back to
    // town.
    cities.SetCurrentCityID(town);
    receiveCounts({{Troop_Idle, {{80000, 9}}}});

    receiveCounts({{Troop_Idle, {{80000, 500}}}}, other);
    // No city with this number has been received, so the message must be ignored rather than
    // applied to the current city.
    receiveCounts({}, {30000, 77});
    receiveTraining(1, 80000, 60, other);
    EXPECT_EQ(barracks.GetIdleTroopCount(80000), 9);
    // The other city still stores its own counts, even though the barracks totals ignore them.
    EXPECT_EQ(cities.GetCityItemByCityID(other)->troopData().size(), 1);
    EXPECT_EQ(BarracksLogic::checkQueue(ARMY), NotCond);
    EXPECT_THAT(barracks.queueJobs(ArmyProQue), IsEmpty());
}

TEST_F(Barracks, SendNothingForALockedKindAndShowEveryRefusal) {
    barracks.ProductTroop(81000, 5, ProductionMode::PM_Instant);
    barracks.DismissTroop(81000, 5);
    EXPECT_THAT(net.sent, IsEmpty());

    // Merely naming the kind in an item message unlocks it, even with no count given.
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 81000 } }");
    barracks.ProductTroop(81000, 5, ProductionMode::PM_Instant);
    EXPECT_EQ(sent(CTS_REQUEST_TROOP_PRODUCT).at(0).ShortDebugString(),
              "troop { key: 81000 value: 5 } city { ObjectID: 30000 PrivateID: 1 } productionMode: 1");

    const auto& answered = record<ViewEventEnum::event_producttroop>(gViewEvent());
    const auto& cured = record<ViewEventEnum::event_troop_cure_back>(gViewEvent());
    screen.waiting = true;
    receiveText(STC_REQUEST_TROOP_PRODUCT_BACK, "err: 1100");
    // Checks that the first reply ended the waiting state and sets it again at once, so that the
    // cure reply is tested separately.
    EXPECT_FALSE(std::exchange(screen.waiting, true));
    receiveText(STC_CURE_TROOP_BACK, "err: 3000");
    EXPECT_FALSE(screen.waiting);
    receiveText(STC_DISMISS_TROOP_BACK, "err: 4008");
    EXPECT_EQ(screen.tips.size(), 3);
    // A refused training request still raises its event, and the training popup relies on that to
    // close. A refused cure raises none, as the next line shows.
    EXPECT_EQ(answered.size(), 1);
    EXPECT_THAT(cured, IsEmpty());
}

TEST_F(Barracks, FeedTheIdleTheMarchingAndTheGuestsButNotTheWounded) {
    receiveBuff(PropertyAdditionID::ReduceUpKeep, 0.1);
    receiveCounts({{Troop_Idle, {{80000, 100}, {86000, 50}}}, {Troop_Injured, {{80000, 50}}}});
    // 100 guards eat 1 each, less a tenth. The 50 traps and the 50 wounded add nothing.
    EXPECT_EQ(barracks.GetTroopUpKeep(), 90);
    receiveCounts({{Troop_Idle, {{80000, 3}}}});
    // 3 * 0.9 is 2.7, which becomes a whole 3.
    EXPECT_EQ(barracks.GetTroopUpKeep(), 3);

    barracks.setReinforceUpKeepSource([] { return 30; });
    receiveCounts({{Troop_Idle, {{80000, 50}}}}, town,
                  "armyList { troopData { state: 1 troop { key: 81000 value: 10 } }"
                  "           troopData { state: 2 troop { key: 81000 value: 99 } } }");
    // 50 idle guards eat 50, ten marching 81000 eat 2 each and the guests 30, which is 100 before
    // the reduction and 90 after it. The 99 in state 2 are left out.
    EXPECT_EQ(barracks.GetTroopUpKeep(), (50 + 2 * 10 + 30) * 9 / 10);
    // The figure for the first troop type counts its idle troops alone: 50 * 0.9 = 45.
    EXPECT_EQ(BarracksLogic::GetTroopTotalCountAndUpkeep().at(0).upkeep, 45);
}

TEST_F(Barracks, PriceABatchWithTheSpeedOfItsOwnQueue) {
    const TrainingCheck ten = BarracksLogic::IsCanProductTroop(80000, 10);
    EXPECT_EQ(ten.state, ResourceLack);
    // Each pair is what the city has and what the batch needs. Ore falls short, 260 against 500,
    // which is why the state is ResourceLack.
    EXPECT_EQ(ten.ResourceCond,
              (std::map<int, CondAmount>{{FOOD, {1000, 750}}, {WOOD, {800, 750}}, {ORE, {260, 500}}}));
    EXPECT_EQ(ten.RecruitTime, 90);
    EXPECT_EQ(ten.InstantCraft, 10 + 40);
    EXPECT_EQ(BarracksLogic::IsCanProductTroop(80000, 0).InstantCraft, 0);

    receiveBuff(PropertyAdditionID::TrainSpeed, 0.1);
    // A speed bonus divides the time: 90 / 1.1 is 81.8, shown as 82. Traps keep their 100 seconds,
    // since their speed is a property of its own.
    EXPECT_EQ(BarracksLogic::IsCanProductTroop(80000, 10).RecruitTime, 82);
    EXPECT_EQ(BarracksLogic::IsCanProductTroop(86000, 10).RecruitTime, 100);
    receiveBuff(PropertyAdditionID::TrapBuildSpeed, 0.25);
    // 100 / 1.25 = 80.
    EXPECT_EQ(BarracksLogic::IsCanProductTroop(86000, 10).RecruitTime, 80);

    receiveTraining(1, 80000, 60);
    // Five guards need 250 of the 260 ore, so the busy queue is the only obstacle. Six need 300,
    // and the missing ore is then reported ahead of the full queue.
    EXPECT_EQ(BarracksLogic::IsCanProductTroop(80000, 5).state, QueueFull);
    EXPECT_EQ(BarracksLogic::IsCanProductTroop(80000, 6).state, ResourceLack);
    EXPECT_EQ(BarracksLogic::IsCanProductTroop(86000, 0).state, NotCond);
}

TEST_F(Barracks, LimitABatchByStockAndCapacity) {
    receiveCounts({{Troop_Idle, {{80000, 0}}}});
    // The stock would pay for five, but a city without barracks has no capacity. A limit passed as
    // second argument takes the place of that capacity.
    EXPECT_EQ(BarracksLogic::GetCanProductMaxSize(80000), 0);
    EXPECT_FALSE(BarracksLogic::CanSoldiersMade());
    EXPECT_EQ(BarracksLogic::GetCanProductMaxSize(80000, 3), 3);
    // A negative limit comes back unchanged, so callers must be ready for a result below zero.
    EXPECT_EQ(BarracksLogic::GetCanProductMaxSize(80000, -2), -2);

    receiveCity({{FOOD, 1000}, {WOOD, 800}, {ORE, 260}},
                {{Build_Cate::Build_Barrack, 5}, {Build_Cate::Build_Barrack, 6}});
    // The capacities of both barracks add up, 200 at level 5 and 250 at level 6. With the stock
    // considered, 260 ore at 50 each brings the 450 down to 5.
    EXPECT_EQ(BarracksLogic::GetCanProductMaxSizeWithoutRes(80000), 200 + 250);
    EXPECT_EQ(BarracksLogic::GetCanProductMaxSize(80000), 5);
    EXPECT_TRUE(BarracksLogic::CanSoldiersMade());
    EXPECT_EQ(BarracksLogic::GetBarrackPercentageList(),
              (Rates{{PropertyAdditionID::TroopAndTrapDefense, 0.02}}));
}

TEST_F(Barracks, KnowCountersAndFillAnArmyFromTheHighestKindDown) {
    const TroopInhibitInfo guard = BarracksLogic::GetTroopInhibitInfo(80000);
    EXPECT_THAT(guard.Advantaged, ElementsAre(TroopType::Ranged));
    EXPECT_THAT(guard.Disadvantaged, ElementsAre(TroopType::Cavalry));

    receiveCounts({{Troop_Idle, {{80003, 10}, {80001, 50}, {80000, 100}, {86000, 7}}}});
    // Kinds are taken from the highest number down: 10 and 50 leave 40 places for 80000. Traps
    // never march, so the seven of 86000 stay out.
    EXPECT_EQ(BarracksLogic::largestArmy(100), (Amounts{{80003, 10}, {80001, 50}, {80000, 40}}));
    // 10 * 9 + 50 * 6 + 40 * 7 = 670. A size beyond what is idle takes everyone: 90 + 300 + 700 =
    // 1090.
    EXPECT_EQ(BarracksLogic::GetTroopLoad(100), 670);
    EXPECT_EQ(BarracksLogic::GetTroopLoad(0), 0);
    EXPECT_EQ(BarracksLogic::GetTroopLoad(9999), 1090);
}

using Hospital = Barracks;

TEST_F(Hospital, ListsTheWoundedAndPricesTheirCure) {
    receiveCity({}, {{Build_Cate::Build_Hospital, 3}, {Build_Cate::Build_Hospital, 5}});
    receiveCounts({{Troop_Injured, {{81000, 7}, {86000, 3}}}, {Troop_Cure, {{80001, 5}}}});
    const HospitalInfo info = HospitalLogic::GetHospitalInfo();
    // Each entry holds the kind, its wounded and those being cured, in order of kind. A kind with
    // nobody waiting is still listed while some are in cure, and the traps are left out.
    EXPECT_THAT(info.wounded, ElementsAre(WoundedKind{80001, 0, 5}, WoundedKind{81000, 7, 0}));
    EXPECT_EQ(std::tuple(info.MarchSize, info.InjuredCount, info.CureCount), std::tuple(8000, 7, 5));

    const CurePlan ten = HospitalLogic::GetTroopCureInfo({{80000, 10}});
    // One guard costs 37 food, 37 wood, 25 ore and 20 silver to heal, and takes 3 seconds.
    EXPECT_EQ(ten.ResourceCond, (Amounts{{FOOD, 370}, {WOOD, 370}, {ORE, 250}, {SILVER, 200}}));
    EXPECT_EQ(ten.RecruitTime, 30);
    EXPECT_EQ(ten.InstantCraft, 5);
}

TEST_F(Hospital, ServesTheLowestKindsFirstWithWhatTheStockAllows) {
    EXPECT_THAT(HospitalLogic::GetAllTroopCureInfo().CureList, IsEmpty());

    receiveCity({{FOOD, 9999}, {WOOD, 9999}, {STONE, 9999}, {ORE, 1000}, {SILVER, 9999}});
    receiveCounts({{Troop_Injured, {{80000, 30}, {80001, 8}, {80002, 50}, {80003, 50}}}});
    const CurePlan all = HospitalLogic::GetAllTroopCureInfo();
    // Thirty guards use 750 of the 1000 ore. The 80001 need none, and the 250 left heal six of
    // 80002 at 38 each. The last 22 are too little for one 80003, which is therefore missing from
    // the list.
    EXPECT_EQ(all.CureList, (Amounts{{80000, 30}, {80001, 8}, {80002, 6}}));
    EXPECT_EQ(all.ResourceCond.at(ORE), 30 * 25 + 6 * 38);

    EXPECT_EQ(HospitalLogic::GetCanCureMaxSize({}, 80003), 16);
    // The first argument is what the rest of the plan already costs. When that exceeds the stock,
    // the answer is 0 and not a negative count.
    EXPECT_EQ(HospitalLogic::GetCanCureMaxSize({{ORE, 5000}}, 80003), 0);
    EXPECT_EQ(HospitalLogic::GetCanCureMaxSize({}, 81000), 0);
}

}  // namespace
}  // namespace lantern
