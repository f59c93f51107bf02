/*
 * Drives the event list, the screen of a single event and the castle's gift list by taps and
 * played frames. In the scripted tests receiveText stands in for the server: the personal event is
 * fed before the list is opened, while its ranking may come before or after the tap that wants it.
 * The last two tests run against the embedded sandbox, which supplies the events and the castle.
 */
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/activity/ActivityScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Event.h"
#include "protocol/globalcmd/GameTask.h"
#include "protocol/globalcmd/Rank.h"
#include "sandbox/city/Buildings.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Property;

/// The event screens, with the test playing the server.
class ActivityScreensTest : public ScreenTest {
protected:
    // Touches both managers before an answer is fed, as the tests send events and rankings before
    // a screen that uses them is open.
    ActivityScreensTest() {
        sharedMgr<ActivityMgr>();
        sharedMgr<RankingMgr>();
    }

    // One event, id 11, with tiers at 800 and 300, of which the lower is claimed already. The time
    // is in seconds, and 0 makes an event that has ended.
    void personalEvent(int remaining, int points = 0) {
        receiveText(STC_TASK_GET_SOLO_LIST_BACK,
                    "activityEventList { actID: 11 remainingTime: " + std::to_string(remaining) +
                        " activation: " + std::to_string(points) +
                        " taskGroup { TaskID: 4007 } taskGroup { TaskID: 4008 }"
                        " claimPrizeGroup { PrizeID: 800 reward { key: 342 value: 5 } }"
                        " claimPrizeGroup { PrizeID: 300 IsClaimed: true reward { key: 46001 value: 5 } } }");
    }

    // Type 0 and id 11 tie the ranking to the event above. Each place from 1 up to the given
    // number gets one prize, so 2 makes places 1 and 2.
    void personalRanking(int prizes) {
        std::string text = "rankingType: 0 extraID: 11";
        for (int place = 1; place <= prizes; ++place)
            text += " rankingRewardInfo { ranking: " + std::to_string(place) +
                    " rewardList { key: 342 value: 100 } }";
        receiveText(STC_REQUEST_RANKING_LIST_BACK, text);
    }

    void openList() {
        openScreen(ActivityViewRoute{});
        play(0.2);
    }
};

TEST_F(ActivityScreensTest, AKindShowsWhileAnyOfItsEventsRunsAndARunningRowEndsInPlace) {
    personalEvent(0);
    receiveText(STC_REQUEST_ALLIANCE_EVENT_LIST_BACK, "activityEventList { actID: 21 remainingTime: 3 }");
    receiveText(STC_REQUEST_COMMENT_STAR_DATA_BACK, "reward { key: 342 value: 200 }");
    openList();
    EXPECT_FALSE(shows("@activity_title_personal")) << "none of its events runs";
    EXPECT_TRUE(shows("@activity_title_alliance"));
    EXPECT_TRUE(shows("@activity_comment_star_title"));
    EXPECT_TRUE(shows("btn_to"));
    EXPECT_TRUE(untidyLabels().empty());

    // Four seconds outlast the alliance event's 3. Its row stays and changes its state, and of the
    // two buttons only the rating offer's is left.
    play(4);
    EXPECT_TRUE(shows("@activity_state_soon"));
    EXPECT_FALSE(shows("btn_to#2"));

    // The first has ended, the second runs: both show. The alliance's one event has ended meanwhile.
    receiveText(STC_TASK_GET_SOLO_LIST_BACK,
                "activityEventList { actID: 11 remainingTime: 0 } activityEventList { actID: 12 "
                "remainingTime: 600 }");
    play(0.2);
    EXPECT_TRUE(shows("@activity_title_personal"));
    EXPECT_TRUE(shows("@activity_state_soon"));
    EXPECT_TRUE(shows("@activity_state_active"));
    // An ended row lasts only until new events rebuild the list; by then no alliance event runs,
    // so the whole kind goes.
    EXPECT_FALSE(shows("@activity_title_alliance"));
    EXPECT_TRUE(untidyLabels().empty());
    shot("activity_list_second_event");
}

TEST_F(ActivityScreensTest, ATapBeforeTheRankingWaitsForItAndOpensTheEvent) {
    personalEvent(600);
    openList();
    tap("btn_to");
    EXPECT_EQ(navigation().depth(), 1U);

    personalRanking(2);
    play(0.5);
    EXPECT_EQ(navigation().depth(), 2U);
    EXPECT_TRUE(shows("@activity_reward_title"));
}

TEST_F(ActivityScreensTest, AWaitThatTheBlockerEndsOpensNothingLater) {
    personalEvent(600);
    openList();
    tap("btn_to");
    // Long enough for the wait to be given up, so the ranking that then comes has no tap left to
    // answer.
    play(16);
    personalRanking(2);
    play(0.5);
    EXPECT_EQ(navigation().depth(), 1U);
}

TEST_F(ActivityScreensTest, AnEndedEventClosesItsOwnScreenWithWhatLiesOnIt) {
    personalEvent(5, 800);
    personalRanking(10);
    openList();
    tap("btn_to");
    play(0.5);
    EXPECT_EQ(textOf("lab_point_value"), "800");
    openScreen(ActivityViewRoute{});
    play(0.2);
    // The first list, the event's screen and a second list on top of it. When the 5 seconds are
    // over, the event's screen goes and takes the upper list along.
    ASSERT_EQ(navigation().depth(), 3U);

    play(6);
    EXPECT_EQ(navigation().depth(), 1U);
}

TEST_F(ActivityScreensTest, TheRankBlockAsksForAsManyPlacesAsItShows) {
    personalEvent(600);
    personalRanking(10);
    openList();
    tap("btn_to");
    play(1);
    // The rank block is the last one and is scrolled into view before its button is tapped.
    auto* blocks = navigation().topViewController()->find<UIListView>("list_blocks");
    blocks->scrollToItem(*blocks->getItems().back());
    play(0.5);
    // Drops the earlier requests, so that just the one from the tap is compared: 0 to 10 for the
    // ten prizes fed above.
    net.sent.clear();
    tap("btn_seeall_reward");
    EXPECT_THAT(sent(CTS_REQUEST_RANKING_LIST),
                ElementsAre(testing::AllOf(Property(&tutorial::RankingListPB::start, 0),
                                           Property(&tutorial::RankingListPB::stop, 10),
                                           Property(&tutorial::RankingListPB::extraid, 11))));
}

TEST_F(ActivityScreensTest, PointsTiersAndPrizesAreWrittenAsPlainNumbers) {
    // Numbers of four and five digits, so that a separator or a shortened form would fail.
    receiveText(
        STC_TASK_GET_SOLO_LIST_BACK,
        "activityEventList { actID: 11 remainingTime: 600 activation: 12500 taskGroup { TaskID: 4007 }"
        " claimPrizeGroup { PrizeID: 1500 reward { key: 342 value: 2000 } }"
        " claimPrizeGroup { PrizeID: 30000 reward { key: 46001 value: 5 } } }");
    receiveText(
        STC_REQUEST_RANKING_LIST_BACK,
        "rankingType: 0 extraID: 11 rankingRewardInfo { ranking: 1 rewardList { key: 342 value: 1000 } }");
    openList();
    tap("btn_to");
    play(1);
    EXPECT_EQ(textOf("lab_point_value"), "12500");
    EXPECT_TRUE(shows("\"1500\""));
    EXPECT_TRUE(shows("\"30000\""));
    auto* blocks = navigation().topViewController()->find<UIListView>("list_blocks");
    blocks->scrollToItem(*blocks->getItems().back());
    play(0.5);
    EXPECT_EQ(textOf("lab_reward"), "x1000");
}

using ActivityKingdomTest = SandboxScreenTest;

/// Left open across the day's turn, the list moves on to the new day's events of both kinds.
TEST_F(ActivityKingdomTest, AListLeftOpenAcrossTheDaysTurnShowsTheNewDaysEvents) {
    lords = 12;
    enterGame(sandbox::Start::Established);
    pass(2);
    openScreen(ActivityViewRoute{});
    play(1);
    ASSERT_TRUE(shows("@activity_title_personal"));
    ASSERT_TRUE(shows("@activity_title_alliance"));

    // Stops 2 seconds short of the end, so that the turn falls within the 4 seconds played on the
    // open screen. About 2 seconds of the new day are then gone, which the prefix 23:59:5 allows
    // for.
    pass(static_cast<double>(sharedMgr<ActivityMgr>().GetShortTime()) - 2);
    play(4);
    EXPECT_TRUE(shows("@activity_title_personal"));
    EXPECT_TRUE(shows("@activity_title_alliance"));
    EXPECT_FALSE(shows("@activity_state_soon"));
    EXPECT_THAT(textOf("lab_time"), testing::StartsWith("23:59:5"));
    EXPECT_THAT(textOf("lab_time#2"), testing::StartsWith("23:59:5"));
}

/// The gift of a level the castle reaches while the gifts are shown unlocks there and then.
TEST_F(ActivityKingdomTest, ACastleThatRisesWhileItsGiftsAreShownUnlocksItsGift) {
    enterGame();
    sharedMgr<ShopMgr>().ReqShopInfo(objectCateID::CITY_LV_REWARD_SHOP_ITEM);
    play(1);
    IdPair castle;
    server->withPlayers([&castle](sandbox::Player& player) {
        castle = sandbox::buildings::idOf(*sandbox::buildings::findOfType(player, Build_Cate::Build_Castle));
    });
    openScreen(ActivityViewRoute{});
    auto& gifts = navigation().topViewController()->addChild(makeWidget(LVGiftRoute{castle, {640, 600}}));
    play(3);
    const auto locked = [&gifts] {
        // The widget's first child is its list. A row without a lock image counts as unlocked.
        const auto* list = dynamic_cast<UIListView*>(gifts.children().front().get());
        return std::ranges::count_if(list->rows<Node>(), [](const Node* row) {
            const Node* lock = row->find("img_lock");
            return lock && lock->isVisible();
        });
    };
    const auto before = locked();
    // More than two must be locked, so that a fall by two still leaves some and differs from all
    // of them opening.
    ASSERT_GT(before, 2);

    // Raises the castle by two levels on the server and pushes the change to the client. Each
    // level unlocks one gift, so with 5 locked before, 3 are left.
    server->withPlayers([&castle](sandbox::Player& player) {
        sandbox::Building& building = sandbox::buildings::get(player, castle);
        building.set_lv(building.lv() + 2);
        sandbox::buildings::push(player, building, tutorial::BuildingDataPB::CHANGE);
    });
    play(3);
    EXPECT_EQ(locked(), before - 2);
}

}  // namespace
}  // namespace lantern
