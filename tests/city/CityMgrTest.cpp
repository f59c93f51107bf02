/*
 * Checks how CityMgr keeps the player's city in step with messages from the server, and what it
 * sends and announces. Each test starts from arrive, which delivers a whole city, then feeds
 * single pushes or replies and lets time run with pass. Events are recorded before the message
 * that should cause them, because record only collects what comes later. No server answers here,
 * so each effect comes from the scripted text or from the client's own estimate between pushes.
 */
#include <algorithm>
#include <iterator>
#include <vector>

#include "app/constant/ErrDefine.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/i18n.h"
#include "tests/city/ScriptedCity.h"

namespace lantern {
namespace {

using namespace Build_Cate;
using namespace objectCateID;
using enum OperateType;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

class CityMgrTest : public ScriptedCity {
protected:
    /// Idle troops that eat so much an hour.
    static std::string troopsEating(int food) {
        // One such troop eats one food an hour, so the number of troops is also the food eaten an
        // hour.
        constexpr int eatsOneAnHour = 80000;
        return fmt::format("troopData {{ state: 1 troop {{ key: {} value: {} }} }} ", eatsOneAnHour, food);
    }

    void pushResources(const Amounts& amounts) {
        receiveText(STC_UPDATE_CITY_RESOURCE_DATA, "cityDataList { " + ownCity + resources(amounts) + "}");
    }
};

TEST_F(CityMgrTest, TakesTheWholeCityFromTheStoreHouseAndForgetsItAtANewStart) {
    const auto& arrivals = record<CITYMGR_INITDATA_SUCCESS_EVENT>(cityMgr);
    const auto& jobs = record<QueueEvent>(sharedMgr<TimeQueueMgr>());
    arrive(building(Build_Farm, 1, 3) + building(Build_Farm, 2, 5, job(40, 100)) +
           building(Build_Quarry, 3, 0) + resources({{FOOD, 500}}) +
           "cityPosition { positionList { position: 2 heroID { ObjectID: 10003 PrivateID: 4 } } }");

    EXPECT_THAT(arrivals, SizeIs(1));
    // Only farm 2 has a job, so a whole city brings one ADD for the queue and none for idle
    // buildings.
    EXPECT_THAT(jobs, ElementsAre(FieldsAre(ADD, QueueType::BuildingProQue, 40)));
    EXPECT_THAT(city().GetBuildingLevel(Build_Farm), FieldsAre(5, IdPair{Build_Farm, 2}));
    // A building still at level 0 does not count as standing, so the quarry yields private id 0
    // and not its own 3.
    EXPECT_THAT(city().GetBuildingLevel(Build_Quarry), FieldsAre(0, IdPair{Build_Quarry, 0}));
    // Farm 2 is at level 5 and so not below it, which leaves farm 1 at level 3.
    EXPECT_EQ(city().GetBuildingLessThanLv(Build_Farm, 5), (IdPair{Build_Farm, 1}));
    EXPECT_EQ(city().GetFirstHeroID(), (IdPair{10003, 4}));
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetGoodsCount(FOOD), 500);

    // A progress bar may hold on to the countdown after the city is gone. The handle must stay
    // readable after Refresh but no longer run down: 90 before and 90 ten seconds later.
    const TimeInfo heldByABar = city().GetBuilding({Build_Farm, 2})->timeInfo();
    pass(10);
    EXPECT_EQ(heldByABar->remaining(), 90);
    cityMgr.Refresh();
    pass(10);
    EXPECT_EQ(heldByABar->remaining(), 90);
    EXPECT_EQ(cityMgr.GetCurrentCityItem(), nullptr);
    // Refresh drops the city's contents but keeps the id, so the current city can be null while
    // its id is set.
    EXPECT_EQ(cityMgr.GetCurrentCityID(), CityID);
}

TEST_F(CityMgrTest, AppliesAWholeBuildingPushBeforeAnnouncingIt) {
    arrive(building(Build_Farm, 1, 1) + building(Build_Quarry, 2, 1));
    const auto& events = record<BuildingEvent>(cityMgr);
    // This runs at the first event too, the one for the new mine. The farm's new level and the
    // quarry's removal come later in the same push and must already be visible, so the whole push
    // is applied before anything is announced.
    listen(cityMgr, [this](const BuildingEvent&) {
        EXPECT_EQ(cityMgr.buildingLevel(Build_Farm), 2);
        EXPECT_EQ(city().GetBuilding({Build_Quarry, 2}), nullptr);
    });
    // The same key appears twice on purpose: the entries must be added up to 12, not overwritten
    // by the last.
    const std::string gold =
        "resource { resourceList { key: 342 value: 7 } resourceList { key: 342 value: 5 } } ";
    pushBuildings(building(Build_Gold, 3, 1, gold + "operation: ADD") +
                  building(Build_Farm, 1, 2, "operation: CHANGE") +
                  building(Build_Quarry, 2, 1, "operation: REMOVE"));
    EXPECT_THAT(events, ElementsAre(FieldsAre(ADD, Build_Gold, 3), FieldsAre(CHANGE, Build_Farm, 1),
                                    FieldsAre(REMOVE, Build_Quarry, 2)));

    // The ADD leaves the stored gold at 0 although the push lists some; the CHANGE below brings it
    // in.
    EXPECT_EQ(city().GetBuildingResource({Build_Gold, 3}, GOLD), 0);
    pushBuildings(building(Build_Gold, 3, 1, gold + "operation: CHANGE"));
    EXPECT_EQ(city().GetBuildingResource({Build_Gold, 3}, GOLD), 12);
}

TEST_F(CityMgrTest, AnnouncesAJobsStartChangeAndEndAsTheServerTellsThem) {
    arrive(building(Build_Farm, 1, 1) + building(Build_Farm, 2, 1));
    const auto& jobs = record<QueueEvent>(sharedMgr<TimeQueueMgr>());
    pushBuildings(building(Build_Farm, 1, 1, job(8, 100) + "operation: CHANGE"));
    cityMgr.UpdateTimeQueue(fromText<tutorial::TimeInfoPB>("timeID: 8 remaining: 40"));
    // Without a timeID the message fits no job and is ignored, so one CHANGE is recorded and not
    // two.
    cityMgr.UpdateTimeQueue(fromText<tutorial::TimeInfoPB>("remaining: 40"));
    // Sixty seconds outlast the 40 that remain. The job running out on the client raises no level,
    // because that is for the server to tell.
    pass(60);
    EXPECT_EQ(cityMgr.buildingLevel(Build_Farm), 1);
    // The building leaves with its job, which must end the job once. Farm 2 has none, so its
    // change adds nothing to the queue's events.
    pushBuildings(building(Build_Farm, 1, 1, "operation: REMOVE") +
                  building(Build_Farm, 2, 1, "operation: CHANGE"));

    constexpr auto queue = QueueType::BuildingProQue;
    EXPECT_THAT(jobs, ElementsAre(FieldsAre(ADD, queue, 8), FieldsAre(CHANGE, queue, 8),
                                  FieldsAre(REMOVE, queue, 8)));
}

TEST_F(CityMgrTest, KeepsPushesAboutAnotherCityOffTheCurrentOne) {
    arrive(resources({{WOOD, 100}}));
    // The kind matches the player's own city and only the private id differs, 8 instead of 7, so
    // both halves of the id must be compared.
    const std::string other = "cityID { ObjectID: 30000 PrivateID: 8 } ";
    receiveText(STC_UPDATE_CITY_RESOURCE_DATA, "cityDataList { " + other + resources({{WOOD, 9}}) +
                                                   "} addResourceList { key: 358 value: 9 }");
    receiveText(STC_UPDATE_BUILDING_DATA, other + building(Build_Farm, 1, 1, "operation: ADD"));
    receiveText(STC_UPDATE_CITY_STATE, other + "mapBlock { blockState: 4 }");

    EXPECT_EQ(city().GetResourceCount(WOOD), 100);
    EXPECT_THAT(city().BuildingList(), IsEmpty());
    EXPECT_EQ(city().GetCityBlockState(), BlockState::Normal_State);
    // The other city is kept as an item of its own, with the farm that was pushed for it.
    EXPECT_TRUE(cityMgr.GetCityItemByCityID({30000, 8})->IsBuildingExist(Build_Farm));
    // Gains listed beside the city's data are shown whichever city the data belongs to.
    ASSERT_THAT(screen.notices, SizeIs(1));
    EXPECT_THAT(screen.notices[0].rewards, ElementsAre(FieldsAre(WOOD, 9)));
}

TEST_F(CityMgrTest, FoodFallsAheadOfTheServerWhileTheTroopsEatMoreThanGrows) {
    arrive(building(Build_Farm, 1, 3) + troopsEating(3900));  // 300 an hour grow.
    pushResources({{FOOD, 20}});
    // Troops eat 3,900 an hour and 300 grow, a loss of 3,600 an hour or one a second. The client
    // runs five seconds ahead of the server, so a push of 20 is shown as 15.
    EXPECT_THAT(city().GetResourceCount(FOOD), Optional(DoubleEq(15)));
    pass(10);
    EXPECT_THAT(city().GetResourceCount(FOOD), Optional(DoubleEq(5)));
    pass(10);
    // Ten more seconds would take 5 down to -5; the count stops at 0.
    EXPECT_EQ(city().GetResourceCount(FOOD), 0);

    pushResources({{FOOD, 900'000}});
    pass(1);
    // 900,000 less the five seconds ahead and the one that passed.
    EXPECT_THAT(city().GetResourceCount(FOOD), Optional(DoubleEq(899'994)));
    EXPECT_THAT(screen.notices, IsEmpty());
}

TEST_F(CityMgrTest, ResourcesGrowUntilAStepHasPassedTheCapacity) {
    constexpr Amount capacity = 230'000;
    arrive(building(Build_Loggingfield, 1, 5) + resources({{WOOD, capacity - 5}}));
    // The field's 600 an hour gain 59 times as much again, which makes 36,000 an hour or 10 a
    // second.
    holdBuff(PropertyAdditionID::WoodProduction, 59);  // 36,000 an hour.
    int announced = 0;
    keep(sharedMgr<PlayerMgr>().addObjectIDEventListener(WOOD, 0, [&](const GoodsEvent&) { ++announced; }));
    pass(1);
    pass(1);
    // The first second starts 5 below the capacity and adds its full 10, ending 5 above. The next
    // finds the store full and adds nothing, so the estimate may overshoot by part of a step.
    EXPECT_EQ(city().GetResourceCount(WOOD), capacity + 5);
    EXPECT_EQ(announced, 2);
}

TEST_F(CityMgrTest, AsksOnlyForBuildingsItHoldsAndForANewOneWithoutAnInstance) {
    // No city has arrived yet, so there is nowhere to build and the request is dropped.
    cityMgr.CreateBuilding(Build_Farm, 2009, ProductionMode::PM_Instant);
    arrive(building(Build_Farm, 1, 1));
    // The city holds farm 1 only. Requests for buildings that the client does not know stay
    // unsent.
    cityMgr.UpgradeBuilding({Build_Farm, 2}, ProductionMode::PM_Resources);
    cityMgr.DemolishBuilding({Build_Ore, 1}, ProductionMode::PM_Resources);
    EXPECT_THAT(net.sent, IsEmpty());

    cityMgr.CreateBuilding(Build_Farm, 2009, ProductionMode::PM_Instant);
    // The id has no PrivateID, because the building does not exist yet, and the plot travels as
    // the x of posInfo.
    EXPECT_EQ(sent(CTS_CREATE_BUILDING).at(0).ShortDebugString(),
              "buildingID { ObjectID: 21000 } mapBlock { posInfo { x: 2009 } } productionMode: 1");
    cityMgr.ReleaseHero(3);
    EXPECT_EQ(sent(CTS_RELEASE_HERO).at(0).ShortDebugString(),
              "index: 3 cityID { ObjectID: 30000 PrivateID: 7 }");
}

TEST_F(CityMgrTest, ExplainsEachRefusalInItsOwnWords) {
    struct Case {
        Command<tutorial::BuildingDataPB> reply;
        int err;
        std::string text;
    };
    // The same code reads differently by command: a second building of a kind names the building
    // when creating, but gets the general text when upgrading.
    const Case cases[] = {
        {STC_CREATE_BUILDING_BACK, Err_Building_OnlyOne, "A city can have only one Smithy."},
        {STC_CREATE_BUILDING_BACK, Err_Resource, i18n("tip_error_build_resource_lack")},
        {STC_UPGRADE_BUILDING_BACK, Err_Resource, i18n("tip_error_upgrade_resource_lack")},
        {STC_UPGRADE_BUILDING_BACK, Err_Building_OnlyOne, i18n("tip_errdefine_3003")},
        {STC_DEMOLISH_BUILDING_BACK, Err_Building_Queue_Is_Full, i18n("tip_error_buildqueue_is_full")},
        {STC_COLLECT_GOLD_BACK, Err_Not_Finished, i18n("tip_errdefine_1503")},
    };
    screen.waiting = true;
    for (const Case& refusal : cases) {
        screen.tips.clear();
        receiveText(refusal.reply, fmt::format("buildingID {{ ObjectID: 20007 }} err: {}", refusal.err));
        EXPECT_THAT(screen.tips, ElementsAre(testing::Field(&Tip::content, refusal.text)));
    }
    EXPECT_FALSE(screen.waiting);

    screen.tips.clear();
    screen.waiting = true;
    // This refusal ends the waiting state without a tip, unlike the cases above.
    receiveText(STC_BUING_SPEED_UP_BY_VIP_BACK, "err: 1502");
    EXPECT_FALSE(screen.waiting);
    EXPECT_THAT(screen.tips, IsEmpty());
}

TEST_F(CityMgrTest, CountsThePrisonsTimesAndGrantsTheAltarsBonusWhileItLasts) {
    arrive(building(Build_Altar, 1, 1));
    const auto& prisoners = record<ViewEventEnum::event_prion_refresh_time>(gViewEvent());
    // The outer time is that of the altar's bonus, 20 seconds; the inner one belongs to the
    // prisoner, who has 50.
    receiveText(
        STC_UPDATE_PRISON_DATA,
        "prisonData { timeInfo { remaining: 20 } prisonData { index: 2 releaseTime { remaining: 50 } } }");
    pass(15);
    ASSERT_THAT(prisoners, SizeIs(1));
    EXPECT_EQ(prisoners[0].data.releaseTime->remaining(), 35);
    EXPECT_EQ(sharedMgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::TroopAttack), 0.01);
    // Together with the 15 above this uses up the bonus's 20 seconds, so the attack addition falls
    // back to 0.
    pass(5);
    EXPECT_EQ(sharedMgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::TroopAttack), 0);
}

TEST_F(CityMgrTest, TellsOfTheBonusOnceAfterAnExecutionAndNeverAfterARefusedOne) {
    arrive(building(Build_Altar, 1, 1));
    const std::string bonusRuns = "prisonData { timeInfo { remaining: 86400 } }";
    // The refusal must also cancel the expected tip; otherwise the next prison update, which shows
    // a running bonus, would announce it.
    cityMgr.ExecuteHero(1);
    receiveText(STC_EXECUTED_HERO_BACK, "err: 1503");
    receiveText(STC_UPDATE_PRISON_DATA, bonusRuns);
    const auto bonusTips = [this] {
        std::vector<Tip> found;
        // Tips are picked by title, so that any other tip on the screen does not count.
        std::ranges::copy_if(screen.tips, std::back_inserter(found),
                             [](const Tip& tip) { return tip.title == i18n("prison_kill_get_buff_title"); });
        return found;
    };
    EXPECT_THAT(bonusTips(), IsEmpty());

    cityMgr.ExecuteHero(1);
    receiveText(STC_EXECUTED_HERO_BACK, "err: 0");
    receiveText(STC_UPDATE_PRISON_DATA, bonusRuns);
    // The second update shows the same running bonus, but the tip was used up by the first.
    receiveText(STC_UPDATE_PRISON_DATA, bonusRuns);
    // It tells of what was done, so it asks nothing.
    EXPECT_THAT(screen.questions, IsEmpty());
    ASSERT_THAT(bonusTips(), SizeIs(1));
    EXPECT_THAT(bonusTips()[0].content, Optional(HasSubstr("+1%" + i18n("prison_kill_get_buff_separator"))));
}

}  // namespace
}  // namespace lantern
