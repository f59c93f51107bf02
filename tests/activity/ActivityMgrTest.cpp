/*
 * Checks how the client's activity manager keeps timed events and the rating offer. The first four
 * tests script the server: receiveText feeds an answer in protobuf text form, pass moves time on,
 * and the getters, recorded view events and net.sent show the outcome. The last one talks to the
 * embedded sandbox and has to settle before it reads an answer.
 */
#include "app/constant/macros.h"
#include "app/models/activity/ActivityMgr.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Event.h"
#include "protocol/globalcmd/GameTask.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using enum soloType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Property;
using testing::SizeIs;
using ViewEventEnum::event_solo_event_data;

class ActivityMgrTest : public ScriptedTest {
protected:
    ActivityMgr& activities = sharedMgr<ActivityMgr>();
    const std::vector<event_solo_event_data>& arrivals = record<event_solo_event_data>(gViewEvent());
};

TEST_F(ActivityMgrTest, EventsAreReadByKindAndPosition) {
    // The tiers arrive as 800, 300 and are read back ascending; the tasks arrive as 4008, 4007 and
    // keep that order.
    receiveText(STC_TASK_GET_SOLO_LIST_BACK, R"(activityEventList {
        actID: 11 activation: 450 taskGroup { TaskID: 4008 } taskGroup { TaskID: 4007 }
        claimPrizeGroup { PrizeID: 800 } claimPrizeGroup { PrizeID: 300 } })");
    receiveText(STC_REQUEST_ALLIANCE_EVENT_LIST_BACK, "activityEventList { actID: 21 }");

    const auto tier = [](Amount points) { return Property(&tutorial::ClaimPrizePB::prizeid, points); };
    EXPECT_THAT(activities.GetRewardList(Solo_Player, 1), ElementsAre(tier(300), tier(800)));
    EXPECT_THAT(activities.GetTaskList(Solo_Player, 1), ElementsAre(4008, 4007));
    EXPECT_EQ(activities.GetActivation(Solo_Player, 1), 450);
    EXPECT_EQ(activities.getSoloID(RankingListType::RL_SOLO_EVENT, 1), 11);
    EXPECT_EQ(activities.getSoloID(RankingListType::RL_AllianceMemberEvent, 1), 21);
    EXPECT_THAT(arrivals, ElementsAre(FieldsAre(Solo_Player), FieldsAre(Solo_Alliance)));
    // Positions count from 1, so with one event both 0 and 2 lie outside the list and give no id.
    for (const int index : {0, 2})
        EXPECT_EQ(activities.getSoloID(RankingListType::RL_SOLO_EVENT, index), std::nullopt);
    EXPECT_THAT(activities.GetTaskList(Comment_Star, 1), IsEmpty());
}

TEST_F(ActivityMgrTest, AnEventCountsDownAndStaysUntilAListReplacesIt) {
    receiveText(STC_TASK_GET_SOLO_LIST_BACK, "activityEventList { remainingTime: 100 }");
    receiveText(STC_REQUEST_ALLIANCE_EVENT_LIST_BACK, "activityEventList { remainingTime: 30 }");
    // Neither an empty answer nor an error takes away the personal event of 100 seconds: it is
    // still counted below.
    receiveText(STC_TASK_GET_SOLO_LIST_BACK, "");
    receiveText(STC_TASK_GET_SOLO_LIST_BACK, "err: 200");
    // The nearest end counts: the alliance's 30 less 10 gives 20. After 30 more that event is
    // over, and the personal one's 100 less 40 gives 60.
    pass(10);
    EXPECT_EQ(activities.GetShortTime(), 20);
    EXPECT_TRUE(activities.isRunning(Solo_Alliance));
    // The ended one stays, and the countdown goes on to the next end.
    pass(30);
    EXPECT_EQ(activities.GetShortTime(), 60);
    EXPECT_THAT(activities.getSoloNum(), FieldsAre(1, 1));
    EXPECT_FALSE(activities.isRunning(Solo_Alliance));
    EXPECT_TRUE(activities.isRunning(Solo_Player));

    receiveText(STC_REQUEST_ALLIANCE_EVENT_LIST_BACK, "err: 0");
    EXPECT_EQ(activities.GetShortTime(), 60);
    pass(60);
    EXPECT_EQ(activities.GetShortTime(), 0);
    EXPECT_FALSE(activities.isRunning(Solo_Player));
}

/// The events of a kind that end together ask for the next ones once; one that came ended asks for nothing.
TEST_F(ActivityMgrTest, EventsThatEndAskForTheirKindAgainOnce) {
    // Counts over everything sent so far, which the test does not clear, so a later 1 still means
    // the one earlier request.
    const auto asked = [this] {
        return std::ranges::count_if(net.sent, [](const CommandMessage& message) {
            return codeOf(message) == CTS_TASK_GET_SOLO_LIST.code;
        });
    };
    receiveText(STC_TASK_GET_SOLO_LIST_BACK, "activityEventList { remainingTime: 0 }");
    pass(3);
    EXPECT_EQ(asked(), 0);

    receiveText(STC_TASK_GET_SOLO_LIST_BACK,
                "activityEventList { remainingTime: 5 } activityEventList { remainingTime: 5 }");
    // Both end at 5 seconds: at 3 nothing is asked, at 6 one request serves the two, and 10
    // seconds more without an answer bring no second one.
    pass(3);
    EXPECT_EQ(asked(), 0);
    pass(3);
    EXPECT_EQ(asked(), 1);
    pass(10);
    EXPECT_EQ(asked(), 1);
}

TEST_F(ActivityMgrTest, TheRatingOfferOutlastsAGameStartAndEndsInSilence) {
    receiveText(STC_REQUEST_COMMENT_STAR_DATA_BACK, "reward { key: 342 value: 100 }");
    activities.Refresh();
    EXPECT_TRUE(activities.GetCommentStarStatus());
    EXPECT_THAT(activities.GetCommentStarReward(), SizeIs(1));

    // The error withdraws the offer and its reward. Two answers have come, but only one arrival is
    // announced and the player sees no tip.
    receiveText(STC_REQUEST_COMMENT_STAR_DATA_BACK, "err: 200");
    EXPECT_FALSE(activities.GetCommentStarStatus());
    EXPECT_THAT(activities.GetCommentStarReward(), IsEmpty());
    EXPECT_THAT(arrivals, SizeIs(1));
    EXPECT_THAT(screen.tips, IsEmpty());
}

using ActivitySandboxTest = SandboxTest;

TEST_F(ActivitySandboxTest, TheNextEventBeginsAsTheLastEnds) {
    enterGame();
    ActivityMgr& activities = sharedMgr<ActivityMgr>();
    for (const soloType kind : {Solo_Player, Solo_Alliance, Comment_Star})
        activities.RequestData(kind);
    settle();
    EXPECT_THAT(activities.getSoloNum(), FieldsAre(1, 0));
    EXPECT_THAT(activities.GetRewardList(Solo_Player, 1), SizeIs(3));
    const int today = activities.getSoloID(RankingListType::RL_SOLO_EVENT, 1).value();

    // Moves the clock by just the time left, so the request falls on the turn itself and the next
    // event still has its whole day ahead.
    clock.advance(activities.GetLastTime(Solo_Player, 1));
    activities.RequestData(Solo_Player);
    settle();
    // The ids run from 11 to 17 and then begin again: 14 is followed by 15, and 17 by 11.
    EXPECT_EQ(activities.getSoloID(RankingListType::RL_SOLO_EVENT, 1), today == 17 ? 11 : today + 1);
    EXPECT_EQ(activities.GetLastTime(Solo_Player, 1), macros::ONE_DAY_SEC);
}

}  // namespace
}  // namespace lantern
