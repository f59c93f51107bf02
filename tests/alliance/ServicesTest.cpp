#include "app/config/troop/TroopLT.h"
#include "app/constant/objectCateID.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/alliance/EmbassyMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "protocol/globalcmd/City.h"
#include "tests/alliance/AllianceTest.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;
using testing::ElementsAre;
using AllianceServices = AllianceTest;

TEST_F(AllianceServices, AMemberMayAskForHelpOnceForEachJob) {
    TimeQueueMgr& queues = sharedMgr<TimeQueueMgr>();
    EXPECT_FALSE(queues.mayAskHelp(5));
    startAs(AORG_APOS_MEMBER);
    EXPECT_TRUE(queues.mayAskHelp(5));

    const auto& changes = record<QueueEvent>(queues);
    receiveText(STC_ALLIANCE_REQUEST_HELP_LIST_BACK, "helpList {timeID: 5 type: 1}");
    // An empty reply carries no list of jobs, yet job 5 must stay marked as asked for, or the
    // player could ask for it twice.
    receive(STC_ALLIANCE_REQUEST_HELP_LIST_BACK);
    EXPECT_FALSE(queues.mayAskHelp(5));
    EXPECT_EQ(changes.at(0).timeID, 5);
}

TEST_F(AllianceServices, HelpingAllSendsTheListBackWhole) {
    const std::string jobs = "helpList { playerID: 2 timeID: 5 type: 1 helpTime: 1 maxTime: 4 }";
    // Set by hand so that the check below can show that the reply itself ends the waiting.
    screen.waiting = true;
    receiveText(STC_GET_ALLIANCE_HELP_LIST_BACK, jobs);
    EXPECT_FALSE(screen.waiting);
    services.AcceptAllAllianceHelp();
    // The text must match in full, so helpTime and maxTime have to survive being stored and sent
    // back, not just the IDs.
    EXPECT_EQ(sent(CTS_GET_ALLIANCE_ACCEPT_HELP).at(0).ShortDebugString(), jobs);
}

TEST_F(AllianceServices, OnlyAGiftThatIsStillHeldAsksForTheListWhenItExpires) {
    startAs(AORG_APOS_MEMBER);
    receiveText(STC_ALLIANCE_GIFT_DATA_BACK, "giftList {index: 1 timeInfo {remaining: 2}}");
    // This second list replaces the first. Gift 1 had 2 seconds left and is no longer held, so its
    // end must not cause a request.
    receiveText(STC_ALLIANCE_GIFT_DATA_BACK, R"(lv: 3 exp: 50
        giftList {index: 2 timeInfo {remaining: 5}} giftList {index: 3 timeInfo {remaining: 9}})");
    // The record had no experience, so none is written.
    EXPECT_EQ(base.GetAllianceInfo()->info.giftlevel(), 3);
    EXPECT_FALSE(base.GetAllianceInfo()->info.has_giftexp());

    pass(3);
    // Three seconds off the 5 of gift 2 leave 2. Gift 1 would have run out by now, and still
    // nothing has been sent.
    EXPECT_EQ(services.GetAllianceGiftList().at(0).timeInfo->remaining(), 2);
    EXPECT_EQ(sent(CTS_ALLIANCE_GIFT_DATA).size(), 0u);
    pass(2);
    services.Refresh();
    pass(10);
    // Gift 2 used up its 5 seconds before the refresh, while gift 3 would reach its 9 seconds
    // during the last pass, after it. One request in total means that the two gifts did not both
    // ask.
    EXPECT_EQ(sent(CTS_ALLIANCE_GIFT_DATA).size(), 1u);
}

TEST_F(AllianceServices, LoyaltyIsATotalAndShowsInTheMemberList) {
    startAs(AORG_APOS_MEMBER);
    int heard = 0;
    keep(base.addCateIDEventListener(objectCateID::LOYAL_POINT, [&](const GoodsEvent&) { ++heard; }));
    receiveText(STC_ADD_ALLIANCE_LOYALTY_BACK, "loyaltyData {key: 362 value: 40}");
    receiveText(STC_USE_ALLIANCE_LOYALTY_BACK, "loyaltyData {key: 362 value: 25}");
    // A different key is not the loyalty total, so it must neither change the value nor reach the
    // listener.
    receiveText(STC_ADD_ALLIANCE_LOYALTY_BACK, "loyaltyData {key: 364 value: 1}");
    // A refused reply may still carry data. Its 0 must be ignored, which is why the total stays at
    // 25 below.
    receiveText(STC_USE_ALLIANCE_LOYALTY_BACK, "err: 91006 loyaltyData {key: 362 value: 0}");

    EXPECT_EQ(heard, 2);
    // The value sent is the new total, not a change: 40 followed by 25 gives 25, not 65 or 15.
    EXPECT_EQ(AllianceExtLogic::GetAllianceLoyalty(), 25);
    EXPECT_EQ(base.GetAllianceInfo()->memberlist->front()->allianceloyalty(), 25);
}

TEST_F(AllianceServices, TheBoardKeepsEachMessageOnceNewestFirst) {
    startAs(AORG_APOS_MEMBER);
    receiveText(STC_LOAD_ALLIANCE_MESSAGE_BOARD_BACK,
                "allianceID: 7 messageList {messageID: 2 content: 'first'} messageList {messageID: 5}");
    // Message 2 comes a second time with other content. The copy already held wins, as the check
    // for 'first' shows, and message 3 is sorted in between 5 and 2.
    receiveText(STC_LOAD_ALLIANCE_MESSAGE_BOARD_BACK,
                "allianceID: 7 messageList {messageID: 3} messageList {messageID: 2 content: 'again'}");
    receiveText(STC_LOAD_ALLIANCE_MESSAGE_BOARD_BACK, "allianceID: 9 messageList {messageID: 3}");
    EXPECT_THAT(services.AllianceMessageList(), ElementsAre(5, 3, 2));

    // Message 4 was not on the board, so deleting it must do no harm beside the real deletion of
    // 3.
    receiveText(STC_DEL_ALLIANCE_MESSAGE_BACK, "messageList {messageID: 3} messageList {messageID: 4}");
    const MessageBoard& board = services.board();
    // Next means older here. With 3 deleted, the neighbour of 5 is 2.
    EXPECT_EQ(board.getNextMsg(5)->content(), "first");
    // Two messages are left and the older one has index 2, so these indexes count from 1.
    EXPECT_EQ(board.getIndexByMID(2), 2);
    // Nothing lies before the newest or after the oldest, and a deleted ID has no neighbours at
    // all.
    EXPECT_FALSE(board.getPreMsg(5) || board.getNextMsg(2) || board.getNextMsg(3));
    // Boards are kept apart by alliance, so deleting message 3 from the player's own board leaves
    // the one with the same ID here.
    EXPECT_THAT(services.AllianceMessageList(9), ElementsAre(3));
}

TEST_F(AllianceServices, ANewestPageThatMeetsNoHeldMessageStartsTheBoardAfresh) {
    startAs(AORG_APOS_MEMBER);
    // The reply does not say which page it answers. The begin value given to the load call settles
    // whether the reply counts as the newest page, so the request has to come before the reply.
    const auto page = [&](int begin, const std::string& messages) {
        services.LoadAllianceMessageBoard(begin);
        receiveText(STC_LOAD_ALLIANCE_MESSAGE_BOARD_BACK, "allianceID: 7 " + messages);
    };
    page(0, "messageList {messageID: 20} messageList {messageID: 19}");
    page(2, "messageList {messageID: 18}");
    // One message is new: the page meets those held, which stay.
    page(0, "messageList {messageID: 21} messageList {messageID: 20}");
    EXPECT_THAT(services.AllianceMessageList(), ElementsAre(21, 20, 19, 18));
    // An older page never starts afresh, whatever it holds.
    page(4, "messageList {messageID: 9}");
    EXPECT_THAT(services.AllianceMessageList(), ElementsAre(21, 20, 19, 18, 9));
    // More than a page since: the next page asked for starts below the new ones, and none is skipped.
    page(0, "messageList {messageID: 40} messageList {messageID: 39}");
    // Neither 40 nor 39 was held, so there may be a gap of unknown size above 21. Keeping the old
    // messages would hide that gap.
    EXPECT_THAT(services.AllianceMessageList(), ElementsAre(40, 39));
}

TEST_F(AllianceServices, AFailedPostOrDeleteIsNotAnnouncedAsDone) {
    const auto& posts = record<event_leave_message_board_success>(gViewEvent());
    const auto& refreshes = record<event_refresh_message_board>(gViewEvent());
    receiveText(STC_LEAVE_A_ALLIANCE_MESSAGE_BACK, "err: 91004");
    receiveText(STC_DEL_ALLIANCE_MESSAGE_BACK, "err: 91003 messageList {messageID: 3}");
    EXPECT_TRUE(posts.empty() && refreshes.empty());
    // Each refusal shows its own tip, although neither raises an event.
    EXPECT_EQ(screen.tips.size(), 2u);

    // An empty body has no error code, which counts as success.
    receive(STC_LEAVE_A_ALLIANCE_MESSAGE_BACK);
    EXPECT_EQ(posts.size(), 1u);
}

TEST_F(AllianceServices, APurchaseReplacesTheStockAndKeepsTheMarks) {
    const auto& events = record<AllianceShopEvent>(services);
    receiveText(STC_MARK_FEAVES_SHOP_ITEM_BACK,
                "favesMarkList {shopID: 4 playerList: 1} shopItemList {key: 10 value: 2}");
    // One reply brings both marks and stock, and each raises its own event, the marks first.
    EXPECT_EQ(events.at(0).type, OperateType::REFRESHLIST);
    EXPECT_EQ(events.at(1).managerID, objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM);

    // Stock arrives as a full list, so item 10 disappears because this reply leaves it out. The
    // marks come from another reply and have to outlast it.
    receiveText(STC_GET_ALLIANCE_SHOP_ITEM_BACK, "shopItemList {key: 11 value: 1}");
    screen.waiting = true;
    receiveText(STC_GET_ALLIANCE_SHOP_ITEM_BACK, "err: 91006");
    EXPECT_FALSE(screen.waiting);
    // An item that is not in stock has no count at all, which differs from a count of zero.
    EXPECT_EQ(AllianceExtLogic::GetShopItemCount(10), std::nullopt);
    EXPECT_EQ(AllianceExtLogic::GetShopItemCount(11), 1);
    EXPECT_NE(AllianceExtLogic::GetfavesMarkInfo(4), nullptr);
    EXPECT_FALSE(AllianceExtLogic::GetAllianceShopItemList().basic.empty());
}

TEST_F(AllianceServices, RalliesCountDownUntilTheNextLoad) {
    receiveText(STC_ALLIANCE_DECLARE_BATTLE_DATA_BACK, R"(
        declareList {timeInfo {remaining: 5}
                     armyList {troopCount: 100} armyList {troopCount: 30 timeInfo {remaining: 20}}}
        beDeclareList {timeInfo {remaining: 0}})");
    pass(6);
    const DeclareBattleRecord rally = AllianceExtLogic::GetDeclareList().at(0);
    // Six seconds have passed on a countdown of 5, and it stops at 0 instead of going negative.
    EXPECT_EQ(rally.timeInfo->remaining(), 0);
    // Whether a rally is in battle is settled when its record is loaded: this one reached 0
    // afterwards and stays false, while the one that came with 0 is true.
    EXPECT_FALSE(rally.inBattle);
    // The total of 130 takes in the 30 troops still marching. An army without time info counts as
    // arrived.
    EXPECT_EQ(rally.curTroopCount, 130);
    EXPECT_TRUE(rally.armyList[0].arrive && !rally.armyList[1].arrive);
    EXPECT_TRUE(AllianceExtLogic::GetBeDeclareList().at(0).inBattle);

    receive(STC_ALLIANCE_DECLARE_BATTLE_DATA_BACK);
    pass(6);
    // The copied record shares its time info with the manager's, so it went from 20 to 14 in the
    // first 6 seconds. The empty load then dropped the rally, and the next 6 seconds no longer
    // touch it.
    EXPECT_EQ(rally.armyList[1].timeInfo->remaining(), 14);
    EXPECT_EQ(AllianceExtLogic::GetDeclareSize() + AllianceExtLogic::GetBeDeclareSize(), 0);
}

TEST_F(AllianceServices, RefusalsKeepTheCallsForResources) {
    receiveText(STC_ADD_RESOURCEHELP_BACK, "resourceHelpList {playerID: 1 resourceIDList: 357}");
    receiveText(STC_GET_RESOURCEHELP_LIST_BACK, "err: 91011");
    // Code 91011 passes silently whereas 91000 shows a tip, but neither may empty the list
    // received earlier.
    EXPECT_TRUE(screen.tips.empty());
    receiveText(STC_GET_RESOURCEHELP_LIST_BACK, "err: 91000");
    EXPECT_EQ(screen.tips.size(), 1u);
    EXPECT_EQ(services.GetAllMemberResList().size(), 1u);
}

TEST_F(AllianceServices, OnlyGuestsWhoHaveArrivedInTheCurrentCityEat) {
    EmbassyMgr& embassy = sharedMgr<EmbassyMgr>();
    sharedMgr<CityMgr>().SetCurrentCityID({10, 1});
    receiveText(STC_REQUEST_EMBASSY_LIST_BACK, R"(cityID {ObjectID: 10 PrivateID: 1} embassyData {
        embassyDetailList {isArrived: true troopList {key: 80000 value: 100} troopList {key: 1 value: 5}}
        embassyDetailList {troopList {key: 80000 value: 40}}})");
    // This reply is for another city, told apart by PrivateID alone, so it must not replace the
    // data of the current one.
    receiveText(STC_REQUEST_EMBASSY_LIST_BACK, R"(cityID {ObjectID: 10 PrivateID: 2} embassyData {
        embassyDetailList {isArrived: true troopList {key: 80000 value: 7}}})");
    // The count is 100 + 5 + 40 = 145 and so includes the guest who is still on the way.
    EXPECT_EQ(embassy.GetCurrentEmbassyData()->count, 145);
    // Upkeep leaves out the 40 that have not arrived, and the troops with key 1 add nothing, so
    // 100 of troop 80000 remain.
    EXPECT_EQ(embassy.GetReinforceTroopUpKeep(), 100 * *lookup<TroopLT>().GetUpKeep(80000));

    // A reply without embassy data means that no guests are left, so the old ones must not go on
    // eating.
    receiveText(STC_REQUEST_EMBASSY_LIST_BACK, "cityID {ObjectID: 10 PrivateID: 1}");
    EXPECT_EQ(embassy.GetReinforceTroopUpKeep(), 0);
}

}  // namespace
}  // namespace lantern
