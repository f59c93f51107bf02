/*
 * Opens the barracks, hospital and training screens on scripted server messages and checks their
 * buttons, labels and timer bars. The fixture delivers a city, its troops and its wounded. Tests
 * then open a window, wait for its slide and tap by node name, while further messages change gold,
 * stock or jobs behind the open screen. The game starts inside the tutorial, and some tests depend
 * on that, while openBarracks first moves past it.
 */
#include <fmt/core.h>

#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/models/guide/GuideMgr.h"
#include "app/views/troop/SelectHealCountLayer.h"
#include "app/views/troop/TroopTrainLayer.h"
#include "framework/ui/UISlider.h"
#include "protocol/globalcmd/Guide.h"
#include "protocol/globalcmd/Troop.h"
#include "tests/guide/guideNotice.h"
#include "tests/support/screens/ScreenTest.h"
#include "tests/troop/ScriptedTown.h"

namespace lantern {
namespace {

using namespace Build_Cate;
using namespace objectCateID;
using testing::IsEmpty;

constexpr int guard = 80000;
constexpr int boulder = 86000;
// Long enough for a window to slide in or out. Taps and checks made earlier could meet a window
// still on its way.
constexpr double slideSeconds = 0.7;

/// The stock pays for two guards, or for healing four, with a little to spare for what the troops eat.
class TroopScreens : public ScreenTest {
protected:
    static constexpr IdPair town{30000, 1};

    // The manager members are built before this body runs, so they are there to hear both
    // messages. The city goes first, because counts for an unknown city are ignored.
    TroopScreens() {
        receive(STC_USE_OR_ADD_OBJECT_BACK,
                cityNotice({{FOOD, 160}, {WOOD, 900}, {STONE, 900}, {ORE, 900}, {SILVER, 900}},
                           {{Build_Barrack, 1}, {Build_Wall, 1}, {Build_Hospital, 1}}, town));
        receiveText(
            STC_UPDATE_TROOP_CENTER,
            fmt::format(
                "cityID {{ ObjectID: 30000 PrivateID: 1 }}"
                "troopData {{ state: {} troop {{ key: 80000 value: 7 }} troop {{ key: 86000 value: 1 }} }}"
                "troopData {{ state: {} troop {{ key: 80000 value: 3 }} troop {{ key: 80001 value: 9 }} }}",
                int(TroopState::Troop_Idle), int(TroopState::Troop_Injured)));
    }

    void receiveGold(Amount gold) {
        receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                    fmt::format("item {{ objectid {{ ObjectID: {} }} Count: {} }}", int(GOLD), gold));
    }

    // Sends a batch of five with 90 seconds to run. The city can be changed in order to describe a
    // job that belongs elsewhere.
    void receiveJob(int timeID, int kind, int city = town.PrivateID) {
        receiveText(STC_TROOP_PRODUCT_DATA_BACK,
                    fmt::format("troopProductList {{ timeID: {0} troop {{ key: {1} value: 5 }}"
                                "  city {{ ObjectID: 30000 PrivateID: {2} }}"
                                "  timeInfo {{ timeID: {0} interval: 90 remaining: 90 }} }}",
                                timeID, kind, city));
    }

    /// Past the tutorial, whose dialogue would cover the screen.
    void openBarracks() {
        receive(guideNotice(guideID::op_ProductTroop));
        openBuildingLayerByObjID(Build_Barrack);
    }

    void openTraining(int kind, Amount limit) {
        // Removes a popup left from an earlier call, so that lookups by name find the new one and
        // not the old.
        if (auto* open = findOnScene<TroopTrainLayer>()) open->removeSelf();
        openWindow<TroopTrainLayer>(kind, limit);
        play(slideSeconds);
    }

    void tapAndSlide(const std::string& target) {
        tap(target);
        play(slideSeconds);
    }

    // The button must be on the scene, since the result of the lookup is used without a check.
    static bool isEnabled(std::string_view button) {
        return currentScene().find<UIPushButton>(button)->isButtonEnabled();
    }

private:
    // A manager hears messages only once it has been made.
    GuideMgr& guides_ = sharedMgr<GuideMgr>();
    CityMgr& cities_ = sharedMgr<CityMgr>();
    BarracksMgr& barracks_ = sharedMgr<BarracksMgr>();
};

TEST_F(TroopScreens, TheTutorialLeadsFromTheBarracksToThePopup) {
    // Opened directly and not through openBarracks, because the tutorial dialogue is what this
    // test is after.
    openBuildingLayerByObjID(Build_Barrack);
    play(3);
    EXPECT_TRUE(shows("@guide_dialogue_step_116_1"));
    tapAt({320, 480});
    play(1);
    shot("tutorial_barracks");
    tapAndSlide("troop_80000");
    EXPECT_TRUE(shows("btn_instant_train"));
    shot("tutorial_training");
}

TEST_F(TroopScreens, TheCountStartsFullDuringTheTutorialAndStepsByOneWithinTheCapacity) {
    openTraining(guard, 3);
    std::string counts = textOf("lab_train_num");
    for (const auto* step : {"up", "down", "down", "down", "down", "up"}) {
        tap(fmt::format("btn_slider_{}", step));
        counts += textOf("lab_train_num");
    }
    // The starting 3 and then one figure for each tap: up stays at 3, four times down gives 2, 1,
    // 0, 0, and up gives 1. Both ends of the range hold.
    EXPECT_EQ(counts, "3321001");
}

TEST_F(TroopScreens, TheTrainingButtonsFollowStockGoldAndTheKindsOwnQueue) {
    // Returns whether the normal and the instant button are enabled. During the tutorial the count
    // starts at the limit, so `count` is also the size of the batch on offer.
    const auto offers = [this](int kind, Amount count) {
        openTraining(kind, count);
        return std::pair(isEnabled("btn_train"), isEnabled("btn_instant_train"));
    };
    EXPECT_EQ(offers(guard, 2), std::pair(true, false));
    receiveGold(1000);
    EXPECT_EQ(offers(guard, 2), std::pair(true, true));
    // Three guards need 225 food and the city has 160, so the stock alone is not enough but gold
    // can fill the gap.
    EXPECT_EQ(offers(guard, 3), std::pair(false, true));
    // A negative limit, as an overfull wall can give, must disable both buttons even though there
    // is gold.
    EXPECT_EQ(offers(boulder, -5), std::pair(false, false));
    receiveJob(1, guard);
    // A running job blocks the normal button but not the instant one. Traps have a queue of their
    // own and are not affected.
    EXPECT_EQ(offers(guard, 2), std::pair(false, true));
    EXPECT_EQ(offers(boulder, 2), std::pair(true, true));
}

TEST_F(TroopScreens, TheButtonsFollowGoldAndStockThatArriveWhileThePopupIsOpen) {
    openTraining(guard, 3);
    ASSERT_EQ(textOf("lab_train_num"), "3");
    ASSERT_FALSE(isEnabled("btn_train"));
    ASSERT_FALSE(isEnabled("btn_instant_train"));

    receiveGold(1000);
    EXPECT_TRUE(isEnabled("btn_instant_train"));
    // Gold does not help the normal button, since the food for the third guard is still missing.
    EXPECT_FALSE(isEnabled("btn_train"));

    receive(STC_USE_OR_ADD_OBJECT_BACK,
            cityNotice({{FOOD, 900}, {WOOD, 900}, {STONE, 900}, {ORE, 900}, {SILVER, 900}},
                       {{Build_Barrack, 1}, {Build_Wall, 1}, {Build_Hospital, 1}}, town));
    EXPECT_TRUE(isEnabled("btn_train"));
    EXPECT_THAT(textOf("lab_resource_num_4"), testing::StartsWith("900/"));
}

TEST_F(TroopScreens, GoldReplacesOnlyWhatIsMissingAndARefusalClosesThePopupToo) {
    receiveGold(1000);
    for (const auto& [count, mode] :
         {std::pair(2, ProductionMode::PM_Instant), std::pair(3, ProductionMode::PM_Replace)}) {
        openTraining(guard, count);
        tap("btn_instant_train");
        ASSERT_FALSE(sent(CTS_REQUEST_TROOP_PRODUCT).empty());
        EXPECT_EQ(sent(CTS_REQUEST_TROOP_PRODUCT).back().productionmode(), int(mode));
        // The first round is accepted and the second refused, and the popup must close after both.
        receiveText(STC_REQUEST_TROOP_PRODUCT_BACK,
                    fmt::format("err: {}", count == 2 ? 0 : int(Err_Train_Cond)));
        play(slideSeconds);
        EXPECT_FALSE(findOnScene<TroopTrainLayer>());
    }
}

TEST_F(TroopScreens, ATimerBarGoesOnlyWithItsOwnJob) {
    constexpr int otherCity = 2;
    openBarracks();
    receiveJob(1, guard, otherCity);
    receiveJob(2, boulder);
    // Job 1 belongs to another city and job 2 to the trap queue, so neither may show a bar in
    // these barracks.
    EXPECT_FALSE(shows("job_bar"));

    receiveJob(3, guard);
    // The same job again is an update. If it added a second bar, one would remain after the job's
    // single finish message.
    receiveJob(3, guard);
    receiveText(STC_TROOP_PRODUCT_FINISH, "timeID: 1");
    receiveText(STC_TROOP_PRODUCT_FINISH, "timeID: 2");
    EXPECT_TRUE(shows("job_bar"));
    receiveText(STC_TROOP_PRODUCT_FINISH, "timeID: 3");
    EXPECT_FALSE(shows("job_bar"));
}

TEST_F(TroopScreens, ALockedKindStaysOpenWithoutAnAcademyAndHasNobodyToDismiss) {
    openBarracks();
    tapAndSlide("troop_81000");
    tap("btn_stats");
    // With no troops of this kind the slider has nowhere to go, so the tap must not enable the
    // button.
    tap("slider_dismiss");
    EXPECT_FALSE(isEnabled("btn_dismiss"));
    pressBack();

    // The city has no academy, so a message appears. After going back, the training popup must
    // still be there.
    tap("btn_academy");
    EXPECT_TRUE(shows("@no_institute"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    pressBack();
    play(slideSeconds);
    EXPECT_TRUE(shows("btn_academy"));
}

TEST_F(TroopScreens, ThePickerOffersWhatTheRestOfThePlanLeavesAndAnEmptyPlanCannotBeSent) {
    openBuildingLayerByObjID(Build_Hospital);
    EXPECT_FALSE(isEnabled("btn_heal"));
    tap("btn_queue_all");
    tapAndSlide("troop_80001");
    // Three guards at 37 food each take 111 of the 160, and the 49 left pay for just one of the
    // nine wounded 80001.
    EXPECT_EQ(textOf("lab_train_num"), "1");
    tapAndSlide("btn_top_close");
    // 111 is the food for the three guards, 3 * 37.
    EXPECT_EQ(textOf("lab_resource_num_4"), "111");

    // The stock is spent elsewhere, so the next plan is empty.
    receive(STC_USE_OR_ADD_OBJECT_BACK, cityNotice({{FOOD, 0}}, {{Build_Hospital, 1}}, town));
    tap("btn_queue_all");
    EXPECT_FALSE(isEnabled("btn_heal"));
    // The instant button must be off as well, as there is nobody in the plan to heal.
    EXPECT_FALSE(isEnabled("btn_instant_heal"));
}

/// Gold prices, and what healing one kind costs, are written as plain numbers, with no marks between figures.
TEST_F(TroopScreens, PricesAndHealingCostsAreWrittenWithoutSeparators) {
    receive(
        STC_USE_OR_ADD_OBJECT_BACK,
        cityNotice({{FOOD, 900'000}, {WOOD, 900'000}, {STONE, 900'000}, {ORE, 900'000}, {SILVER, 900'000}},
                   {{Build_Barrack, 1}, {Build_Hospital, 1}}, town));
    receiveText(STC_UPDATE_TROOP_CENTER,
                fmt::format("cityID {{ ObjectID: 30000 PrivateID: 1 }}"
                            "troopData {{ state: {} troop {{ key: 80000 value: 20000 }} }}",
                            int(TroopState::Troop_Injured)));
    // At least four digits are required, because a shorter price would have no separator in any
    // case and would prove nothing.
    const auto isPlain = testing::MatchesRegex("[0-9]{4,}");

    openBuildingLayerByObjID(Build_Hospital);
    tapAndSlide("troop_80000");
    // 20000 guards at 37 food each.
    EXPECT_EQ(textOf("lab_resource_num_4"), "740000");
    tapAndSlide("btn_choose");
    // The picker has to be gone, so that the labels read next belong to the hospital screen behind
    // it.
    ASSERT_FALSE(findOnScene<SelectHealCountLayer>());
    // 20000 guards at 3 seconds each are 60000 seconds, or 16 hours and 40 minutes.
    EXPECT_EQ(textOf("lab_train_time"), "16:40:00");
    EXPECT_THAT(textOf("btn_instant_heal/lab_gold"), isPlain);

    openTraining(guard, 5000);
    currentScene().find<UISlider>("slider_train_num")->setSliderValue(100);
    EXPECT_THAT(textOf("btn_instant_train/lab_gold"), isPlain);
}

}  // namespace
}  // namespace lantern
