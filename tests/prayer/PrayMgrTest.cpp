/*
 * Feeds scripted server replies to the prayer manager and checks the requests it sends, the state
 * it keeps, the events it announces and what it puts on screen. Replies go in as protobuf text or
 * built messages, and time moves by explicit passes, so countdown values are exact. The fixture
 * records the manager's list events and the queue hub's events in two logs that keep growing
 * through a test, which lets the final assertions check the whole sequence.
 */
#include "app/models/prayer/PrayMgr.h"

#include "app/constant/ErrDefine.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/BlessingGifts.h"
#include "protocol/globalcmd/Hero.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using Cause = PrayListEvent::Cause;

class PrayMgrTest : public ScriptedTest {
protected:
    // Doubled braces are fmt's escape for literal ones; just the last pair takes the argument.
    // Timer 5 in queueCate 11 is the one later found under MoonBayProQue.
    static std::string praying(int remaining) {
        return fmt::format(
            R"(prayList {{pray {{heroID {{ObjectID: 10003 PrivateID: 2}} reward {{key: 350 value: 15000}}
                                                timeInfo {{timeID: 5 queueCate: 11 remaining: {}}}}}}})",
            remaining);
    }

    // The announced size and the number of entries are separate, so a reply can claim more or
    // fewer gifts than it carries.
    void receiveGifts(int size, int present) {
        tutorial::BlessingGiftsListPB list;
        list.set_size(size);
        for (int id = 1; id <= present; ++id)
            list.add_giftslist()->set_uniqueid(id);
        receive(STC_REQUEST_BLESSING_GIFTS_LIST_BACK, list);
    }

    // Must stay declared before `lists`, whose initialiser uses it.
    PrayMgr& prayers = sharedMgr<PrayMgr>();
    const std::vector<PrayListEvent>& lists = record<PrayListEvent>(prayers);
    const std::vector<QueueEvent>& queue = record<QueueEvent>(sharedMgr<TimeQueueMgr>());
};

TEST_F(PrayMgrTest, APrayerRunsIsSpedUpAndItsClaimNamesTheHeroAndTheReward) {
    prayers.RequestPray({10003, 2}, 1);
    EXPECT_EQ(sent(CTS_REQUEST_PRAY).at(0).ShortDebugString(),
              "heroID { ObjectID: 10003 PrivateID: 2 } prayID { ObjectID: 1 }");
    receiveText(STC_REQUEST_PRAY_BACK, praying(100));
    pass(10);
    EXPECT_EQ(prayers.prayer()->timeinfo().remaining(), 90);

    receiveText(STC_TIME_SPEED_UP_BACK, "timeInfo {timeID: 5 queueCate: 11 remaining: 30}");
    pass(10);
    EXPECT_EQ(sharedMgr<TimeQueueMgr>().jobsOf(QueueType::MoonBayProQue).at(0).timeInfo->remaining(), 20);

    // The claim reply is empty, so the hero and the 15000 in the notice come from the prayer the
    // manager already held.
    receiveText(STC_GET_MOONBAY_PRAY_DATALIST_BACK, praying(0));
    receiveText(STC_GET_PRAY_REWARD_BACK, "");
    EXPECT_EQ(prayers.getPrayTimeInfo(), nullptr);
    ASSERT_EQ(screen.notices.size(), 1u);
    EXPECT_EQ(screen.notices[0].itemID, 10003);
    EXPECT_EQ(screen.notices[0].num, 15000);
    const auto is = [](OperateType type) { return Field(&QueueEvent::type, type); };
    EXPECT_THAT(queue, ElementsAre(is(OperateType::ADD), is(OperateType::CHANGE), is(OperateType::REMOVE)));
    EXPECT_THAT(lists, ElementsAre(FieldsAre(Cause::RequestPray), FieldsAre(Cause::getPrayList),
                                   FieldsAre(Cause::getReward)));
}

TEST_F(PrayMgrTest, AnyRefusalIsShownAndLeavesThePrayerRunningUntilTheNextStart) {
    receiveText(STC_GET_MOONBAY_PRAY_DATALIST_BACK, praying(100));
    screen.waiting = true;
    receiveText(STC_REQUEST_PRAY_BACK, fmt::format("err: {}", +Err_Pray_Queue_Full));
    receiveText(STC_GET_PRAY_REWARD_BACK, fmt::format("err: {}", +Err_Not_Found_Hero));
    pass(10);

    EXPECT_FALSE(screen.waiting);
    EXPECT_THAT(screen.tips, ElementsAre(Field(&Tip::content, i18n("pray_err_queue_full")),
                                         Field(&Tip::content, i18n("tip_errdefine_1000"))));
    EXPECT_TRUE(screen.notices.empty());
    // A refused claim is told, so that whoever disabled its button gives it back.
    EXPECT_THAT(lists, ElementsAre(FieldsAre(Cause::getPrayList), FieldsAre(Cause::rewardRefused)));

    // TimeInfo is a shared record, so it can be watched after the refresh: 100 - 10 = 90, and ten
    // more seconds leave it there because the refresh ended the countdown.
    const TimeInfo shown = prayers.getPrayTimeInfo();
    prayers.Refresh();
    pass(10);
    EXPECT_EQ(shown->remaining(), 90);
}

TEST_F(PrayMgrTest, AGiftListReplacesTheOldOneAndIsAnnouncedOnceAfterAPush) {
    // The number kept is the smallest of the announced size, the entries present and 20, and a
    // negative size keeps none. Going from 20 to 3 shows that lists don't add up.
    for (const auto& [size, present, kept] :
         {std::array{30, 30, 20}, {3, 3, 3}, {9, 4, 4}, {-1, 2, 0}, {0, 0, 0}}) {
        receiveGifts(size, present);
        EXPECT_EQ(std::ssize(prayers.getShareList()), kept);
    }
    EXPECT_TRUE(lists.empty());

    // Two pushes send two requests, yet the two replies together announce a single new gift.
    receive(STC_NEW_BLESSING_GIFTS);
    receive(STC_NEW_BLESSING_GIFTS);
    EXPECT_EQ(sent(CTS_REQUEST_BLESSING_GIFTS_LIST).at(1).ShortDebugString(), "start: 1 stop: 50");
    receiveGifts(1, 1);
    receiveGifts(2, 2);
    EXPECT_THAT(lists, ElementsAre(FieldsAre(Cause::newShareGift)));
}

TEST_F(PrayMgrTest, AnEmptyGiftStillShowsItsSharesBeneathTheTip) {
    std::size_t shares = 0;
    // The listener runs while the reply is being handled, so finding no tip there proves that the
    // shares are announced first.
    listen(prayers, [&](const GiftSharesEvent& event) {
        shares = event.data.size();
        EXPECT_TRUE(screen.tips.empty());
    });
    receiveText(STC_GET_BLESSING_GIFTS_REWARD_BACK,
                fmt::format("rewardList {{playerid: 7}} err: {}", +ERR_BLESSING_GIFTS_REWARD_EMPTY));
    EXPECT_EQ(shares, 1u);
    EXPECT_EQ(screen.tips.at(0).content, i18n("tip_error_blessing_gifts_reward_empty"));
}

}  // namespace
}  // namespace lantern
