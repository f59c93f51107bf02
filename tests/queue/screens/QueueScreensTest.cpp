/*
 * Opens the speed-up screen and the list of running jobs and operates them by taps, checking what
 * they show and when they close. Pretended jobs stand in for real ones, so a test can start or end
 * them at will or change the remaining time in their shared record. Items and gold are set
 * directly, and after a change the scene is played on for a moment so that the open screen can
 * follow. The last test uses a plain screen fixture instead and reads the request that a tap
 * sends.
 */
#include "app/controllers/queue/QueueScreens.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/shop/ShopMgr.h"
#include "app/views/queue/UseItemCell.h"
#include "protocol/globalcmd/Army.h"
#include "tests/support/PretendedJobs.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using enum QueueType;
using testing::IsEmpty;

constexpr int MinuteItem = 46000;
constexpr int UnsoldItem = 46001;
/// The good that holds the minute item, at 5 gold.
const std::string minuteRow = "row_120070";

class QueueScreensTest : public SandboxScreenTest {
protected:
    QueueScreensTest() {
        enterGame();
        // Shop data is requested for the rows that offer to buy. The items are then set to zero,
        // so that what a screen offers depends on what the test itself grants.
        sharedMgr<ShopMgr>().ReqShopInfo(objectCateID::SHOP_ITEM);
        for (const int item : {MinuteItem, UnsoldItem, 46002, 46003, 46005, 46200})
            setOwned(item, 0);
    }

    // The returned record is the one the screen was opened with, so tests can change its time or
    // end its job while the screen is up.
    TimeInfo speedUp(QueueType queueType, Amount seconds) {
        const TimeInfo time = jobs.start(queueType, seconds);
        openScreen(SpeedUpRoute{.timeInfo = time});
        play(0.5);
        return time;
    }

    static Node& showList() { return currentScene().addChild(makeWidget(AllTimeQueueRoute{}), -1); }

    PretendedJobs jobs;
};

TEST_F(QueueScreensTest, ThePickerOffersNoMoreThanIsNeededOwnedOrAffordable) {
    struct Case {
        Amount seconds, owned, gold;
        const char* most;
    };
    // For 150 seconds three minute items are needed, as 2.5 is rounded up, though 7 are owned. For
    // 480 seconds 8 are needed: 27 gold at 5 each pays for 5, while 500 gold could pay for 100 and
    // still stops at 8. The jobs of 2000 minutes stop at 100, although 1000 items are owned or
    // 1800 could be bought.
    const Case cases[] = {{150, 7, 0, "1/3"},  {300 * 60, 1000, 0, "1/300"}, {2000 * 60, 1000, 0, "1/100"},
                          {480, 0, 27, "1/5"}, {480, 0, 500, "1/8"},         {2000 * 60, 0, 9000, "1/100"}};
    for (const auto& [seconds, owned, gold, most] : cases) {
        setOwned(MinuteItem, owned);
        setOwned(objectCateID::GOLD, gold);
        const TimeInfo time = speedUp(TechProQue, seconds);
        tap(minuteRow + (owned > 0 ? "/btn_use" : "/btn_buy"));
        EXPECT_EQ(textOf("lab_num"), most);

        // Confirming for a job that has ended meanwhile asks nothing of the server.
        jobs.end(time);
        tap("btn_use");
        EXPECT_FALSE(shows("btn_sure"));
    }
}

TEST_F(QueueScreensTest, WithoutGoldForOneItemThePlayerIsToldSo) {
    // One gold short of the price of a single item, so there is no amount the picker could offer.
    setOwned(objectCateID::GOLD, 4);
    speedUp(TechProQue, 600);
    tap(minuteRow + "/btn_buy");
    EXPECT_TRUE(shows("@tip_errdefine_2200"));
}

TEST_F(QueueScreensTest, RowsFollowTheBag) {
    setOwned(UnsoldItem, 2);
    setOwned(MinuteItem, 1);
    speedUp(TechProQue, 600);
    EXPECT_TRUE(shows("row_46001/btn_use"));
    EXPECT_FALSE(shows("row_free"));

    // An item that the shop doesn't sell loses its row with the last piece, while the minute item
    // keeps its row and offers to buy. The screen stays open throughout, so the rows must follow
    // the bag by themselves.
    setOwned(UnsoldItem, 0);
    setOwned(MinuteItem, 0);
    play(0.5);
    EXPECT_FALSE(shows("row_46001"));
    EXPECT_TRUE(shows(minuteRow + "/btn_buy"));
}

TEST_F(QueueScreensTest, TheFreeRowUnlocksWithinTheFreeTime) {
    // One second above the limit the row counts down to the free time. Opening the screen plays
    // only half a second, so the label still reads a full second.
    const Amount freeTime = VipLogic::GetBuildingSpeedUpTime();
    const TimeInfo time = speedUp(BuildingProQue, freeTime + 1);
    EXPECT_EQ(textOf("row_free/lab_desc"), "Free in 00:00:01");
    EXPECT_FALSE(shows("@btn_title_free"));

    time->set_remaining(freeTime);
    play(1);
    EXPECT_TRUE(shows("@btn_title_free"));
}

TEST_F(QueueScreensTest, TheScreenClosesItselfWithItsOwnJobOnly) {
    // The unrelated jobs include one of the same type, so a screen that matched by type alone
    // would close too early. When its own job ends, the screen has to leave from underneath the
    // cover, which stays on top. After that it can't be opened again for the ended job.
    for (const QueueType queueType : {BuildingProQue, MarchQue}) {
        const TimeInfo time = speedUp(queueType, 6000);
        const auto cover = pushScreen<SimpleControllerBase>();
        jobs.end(jobs.start(BuildingProQue, 6000));
        jobs.end(jobs.start(MarchQue, 6000));
        EXPECT_EQ(navigation().depth(), 2);

        jobs.end(time);
        EXPECT_EQ(navigation().depth(), 1);
        EXPECT_TRUE(cover->isOnTop());
        EXPECT_FALSE(openScreen(SpeedUpRoute{.timeInfo = time}));
        popToMain();
    }
}

TEST_F(QueueScreensTest, TheListShowsTwoJobsUntilItIsOpened) {
    showList();
    EXPECT_FALSE(shows("AllTimeQueueView"));
    jobs.start(BuildingProQue, 6000);
    play(0.2);
    EXPECT_TRUE(shows("btn_state"));
    EXPECT_FALSE(shows("btn_queue_tab") || shows("btn_queue_more"));

    // Five jobs now run and two are shown, hence "3 more". The #3 picks the third match, so its
    // absence shows that no third row is visible.
    for (const QueueType queueType : {ArmyProQue, CureProQue, MarchQue, TrapProQue})
        jobs.start(queueType, 6000);
    play(0.2);
    EXPECT_FALSE(shows("btn_state#3"));
    EXPECT_EQ(textOf("btn_queue_more"), "3 more");

    tap("btn_queue_more");
    play(0.2);
    EXPECT_TRUE(shows("btn_state#5"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("queue_list");
}

TEST_F(QueueScreensTest, AListThatIsSlidAwayCanBeFetchedBackWithOneJobLeft) {
    showList();
    jobs.start(ArmyProQue, 6000);
    const TimeInfo second = jobs.start(CureProQue, 6000);
    tap("btn_queue_tab");
    play(0.6);
    EXPECT_FALSE(shows("btn_state"));

    // One job alone brings up no tab, but here the list is slid away, and the tab has to stay or
    // the last job would be out of reach.
    jobs.end(second);
    tap("btn_queue_tab");
    play(0.6);
    tap("btn_state");
    EXPECT_EQ(navigation().topViewController()->title(), "Speed Up Training");
}

TEST_F(QueueScreensTest, AJobThatTurnsFreeMovesToTheTop) {
    showList();
    const TimeInfo building = jobs.start(BuildingProQue, 6000);
    jobs.start(ArmyProQue, 6000)->set_begintime("2030-01-01 00:00:00");
    jobs.start(CureProQue, 6000);
    play(0.2);
    // The change is made in the shared record without any event, so the list has to notice it by
    // itself; a little over a second is played for that.
    building->set_remaining(10);
    play(1.2);
    EXPECT_EQ(textOf("btn_state#1"), "Free");
}

using MarchSpeedUpTest = ScreenTest;

TEST_F(MarchSpeedUpTest, AnItemGoesToTheMarchWithoutAPicker) {
    PretendedJobs jobs;
    const TimeInfo time = jobs.start(MarchQue, 6000);
    currentScene()
        .add<UseItemCell>(MarchQue, time->timeid())
        .setData({.index = UnsoldItem, .isNotSale = true});
    tap("btn_use");

    // The march gets its own kind of request straight from the tap. buy() is false because the
    // item comes from the bag.
    const auto requests = sent(CTS_SPEED_UP_BATTLEQUEUE);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].queueid(), time->timeid());
    EXPECT_EQ(requests[0].itemid(), UnsoldItem);
    EXPECT_FALSE(requests[0].buy());
}

}  // namespace
}  // namespace lantern
