/*
 * Checks what membership brings: help with jobs, gifts, the shop, the message board, rallies,
 * rankings and battle honours. The fixture makes the player a member of a lord's open alliance, so
 * each test has the leader as a second member to act against the player's client. State that no
 * request here would produce is put into the sandbox directly, through withPlayers or through a
 * ledger followed by save(). The client's lists are read after settle(), once the answers and
 * notices have come in.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/logic/mail/MailLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "protocol/globalcmd/Alliance.h"
#include "sandbox/Courier.h"
#include "sandbox/Kingdom.pb.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/march/Army.pb.h"
#include "sandbox/queue/Jobs.h"
#include "tests/alliance/KingdomAllianceTest.h"

namespace lantern {
namespace {

/// The player in the open alliance of a lord.
class KingdomServicesTest : public KingdomAlliance {
protected:
    // services() is called for its effect alone, ahead of the joining. The alliance has to be
    // open, or ApplyAlliance would leave the player waiting for acceptance and the tests would
    // start without membership.
    KingdomServicesTest() {
        services();
        leader = lord("Aldric");
        aid = found(leader, "Mossguard", "MOS", true);
        sharedMgr<AllianceBaseMgr>().ApplyAlliance(aid);
        settle();
    }

    AllianceExtMgr& services() { return sharedMgr<AllianceExtMgr>(); }
    // Works for currencies and items alike, since gold, loyalty points and chests are all counted
    // by an object id.
    Amount owned(int pid, int objectID) {
        sandbox::Player someone(server->world(), pid);
        return sandbox::goods::count(someone, objectID);
    }

    int leader = 0;
    int aid = 0;
};

TEST_F(KingdomServicesTest, AMembersHelpCutsTheJobOnceAndEarnsLoyaltyAndFund) {
    sandbox::Player me = player();
    int timeID = 0;
    server->withPlayers([&](sandbox::Player& asker) {
        timeID = sandbox::jobs::start(asker, QueueType::CureProQue, 3600).timeID;
    });
    // Looks the job up anew on each call, so it shows the time after the latest help. The result
    // of find is dereferenced unchecked: the job must still be running.
    const auto remaining = [&] { return sandbox::jobs::remaining(me, *sandbox::jobs::find(me, timeID)); };
    services().GetAllianceRequestHelp(timeID, QueueType::CureProQue);
    settle();
    EXPECT_TRUE(services().TimeInfoInRequestHelpList(timeID));
    // An empty body names no job of the leader's, so there is nothing to call for help with.
    EXPECT_EQ(act(leader, CTS_GET_ALLIANCE_REQUEST_HELP, {}), Err_Queue_Not_Found);

    tutorial::AllianceHelpListPB helping;
    helping.add_helplist()->set_timeid(timeID);
    EXPECT_EQ(act(leader, CTS_GET_ALLIANCE_ACCEPT_HELP, helping), std::nullopt);
    // The repeated help is not refused, but it changes nothing: 3,600 - 60 leaves 3,540 seconds,
    // where a second cut would leave 3,480. Loyalty and fund likewise grow by 100 once.
    EXPECT_EQ(act(leader, CTS_GET_ALLIANCE_ACCEPT_HELP, helping), std::nullopt);
    EXPECT_EQ(remaining(), 3600 - 60);
    EXPECT_EQ(owned(leader, objectCateID::LOYAL_POINT), 100);
    EXPECT_EQ(sandbox::alliance::get(server->world(), aid).record.fund(), 100);

    // The player's own call is not in its list, and a lord of no alliance cannot help.
    services().GetAllianceHelpList();
    settle();
    EXPECT_TRUE(services().AllianceHelpList().empty());
    const int stranger = lord("Corwin");
    // The answer is left unchecked here; what counts is that the job's remaining time does not
    // move.
    act(stranger, CTS_GET_ALLIANCE_ACCEPT_HELP, helping);
    EXPECT_EQ(remaining(), 3600 - 60);
}

TEST_F(KingdomServicesTest, ACallForHelpLeavesTheOthersListsWhenItsJobEndsOrIsCancelled) {
    int ending = 0;
    int cancelled = 0;
    // The jobs are the leader's because the player's list leaves out the player's own calls.
    server->withPlayers([&](sandbox::Player&) {
        sandbox::Player lord(server->world(), leader);
        ending = sandbox::jobs::start(lord, QueueType::TechProQue, 600).timeID;
        cancelled = sandbox::jobs::start(lord, QueueType::CureProQue, 3600).timeID;
    });
    for (const auto& [timeID, type] :
         {std::pair(ending, QueueType::TechProQue), {cancelled, QueueType::CureProQue}}) {
        tutorial::AllianceRequestHelpPB call;
        call.set_timeid(timeID);
        call.set_type(static_cast<int>(type));
        EXPECT_EQ(act(leader, CTS_GET_ALLIANCE_REQUEST_HELP, call), std::nullopt);
    }
    settle();
    // The test never requests the list: the leader's calls reach the player's client by
    // themselves.
    EXPECT_EQ(services().AllianceHelpList().size(), 2U);

    // One second past the end of the 600-second job, while the other still has 3,600 - 601 = 2,999
    // seconds to run. So exactly one call leaves the list by running out, and the other remains to
    // be cancelled.
    pass(601);
    ASSERT_EQ(services().AllianceHelpList().size(), 1U);
    EXPECT_EQ(services().AllianceHelpList().front().timeid(), cancelled);
    server->withPlayers([&](sandbox::Player&) {
        sandbox::Player lord(server->world(), leader);
        sandbox::jobs::cancel(lord, cancelled);
    });
    settle();
    EXPECT_TRUE(services().AllianceHelpList().empty());
}

// The purchase is reported straight to the courier, without a shop. The gift goes to the leader as
// the other member, and the buyer's own list stays empty.
TEST_F(KingdomServicesTest, ThePlayersPurchaseOfGoldBecomesGiftsForTheOthers) {
    server->withPlayers(
        [](sandbox::Player& buyer) { buyer.world().service<sandbox::Courier>().shareGift(buyer, 1000); });
    tutorial::AllianceGiftPB opening;
    opening.set_index(1);
    // Counted before the opening, so that the checks below measure what the chest adds, whatever
    // the leader started with.
    const Amount gold = owned(leader, objectCateID::GOLD);
    const Amount speedUps = owned(leader, 46000);
    EXPECT_EQ(act(leader, CTS_GET_ALLIANCE_GIFT, opening), std::nullopt);
    // A gift can be opened once; the second request for the same index is refused.
    EXPECT_EQ(act(leader, CTS_GET_ALLIANCE_GIFT, opening), Err_Bad_Request);
    // A purchase of 1,000 gold sends the bronze chest, which gives what it holds and not itself.
    EXPECT_EQ(owned(leader, objectCateID::GOLD), gold + 20);
    EXPECT_EQ(owned(leader, 46000), speedUps + 4);
    EXPECT_EQ(owned(leader, 98101), 0);

    services().ReqAllianceGiftList();
    settle();
    EXPECT_TRUE(services().GetAllianceGiftList().empty());
}

// Two currencies meet here: the leader spends the alliance's fund to put a good in stock, and a
// member then buys it with loyalty points.
TEST_F(KingdomServicesTest, TheFundStocksTheLoyaltyShopAndOnlyOfficersSpendIt) {
    constexpr int StockedGood = 121005;
    constexpr int FundGood = 124000;
    tutorial::AllianceShopPB buying;
    buying.mutable_item()->set_key(StockedGood);
    buying.mutable_item()->set_value(1);
    server->withPlayers([](sandbox::Player& me) {
        // Enough loyalty for the purchase, so the failed attempt that follows is due to the empty
        // stock and not to the price.
        sandbox::goods::give(me, {{objectCateID::LOYAL_POINT, 50000}});
    });
    services().GetAllianceShopItem(StockedGood, 1);
    settle();
    EXPECT_EQ(owned(player().id(), objectCateID::LOYAL_POINT), 50000);

    tutorial::AllianceShopPB stocking;
    stocking.mutable_item()->set_key(FundGood);
    stocking.mutable_item()->set_value(1);
    EXPECT_EQ(act(leader, CTS_GET_ALLIANCE_SHOP_ITEM, stocking), Err_Alliance_Fund);
    // The entry is a copy: the new fund reaches the ledger through put() and is then committed by
    // save(). From here on the variable hides the fixture's method of the same name.
    sandbox::alliance::Entry alliance = sandbox::alliance::get(server->world(), aid);
    alliance.record.set_fund(20000);
    sandbox::alliance::alliances(server->world()).put(alliance);
    save();
    // The fund now covers the price, so what stops this purchase is the player's rank. The
    // leader's identical request then takes all 20,000.
    services().GetAllianceShopItem(FundGood, 1);
    settle();
    EXPECT_EQ(sandbox::alliance::get(server->world(), aid).record.fund(), 20000);
    EXPECT_EQ(act(leader, CTS_GET_ALLIANCE_SHOP_ITEM, stocking), std::nullopt);
    EXPECT_EQ(sandbox::alliance::get(server->world(), aid).record.fund(), 0);

    services().GetAllianceShopItem(StockedGood, 1);
    settle();
    EXPECT_EQ(owned(player().id(), objectCateID::LOYAL_POINT), 50000 - 20000);
    // One was stocked and one bought, which leaves nothing to list.
    EXPECT_TRUE(services().AllianceShopItemList().empty());
}

TEST_F(KingdomServicesTest, TheBoardKeepsItsMessagesNewestFirstAndABlockedWriterOut) {
    services().LeaveAllianceMessage("First");
    services().LeaveAllianceMessage("Second");
    services().LoadAllianceMessageBoard(0);
    settle();
    ASSERT_EQ(services().AllianceMessageList().size(), 2U);

    tutorial::AllianceMessageBoardPB writing;
    writing.set_allianceid(aid);
    writing.set_content("Let me in");
    const int outsider = lord("Corwin");
    // Writing on the board takes no membership; being on the blacklist is what shuts a writer out.
    EXPECT_EQ(act(outsider, CTS_LEAVE_A_ALLIANCE_MESSAGE, writing), std::nullopt);
    act(leader, CTS_ALLIANCE_ADD_TO_BLACKLIST, naming(outsider));
    EXPECT_EQ(act(outsider, CTS_LEAVE_A_ALLIANCE_MESSAGE, writing), Err_Alliance_Blocked);

    tutorial::AllianceMessageBoardPB erasing;
    // The client's message list holds ids, which is why its front can go straight into the
    // request.
    erasing.add_messagelist()->set_messageid(services().AllianceMessageList().front());
    EXPECT_EQ(act(outsider, CTS_DEL_ALLIANCE_MESSAGE, erasing), Err_Alliance_Right);
    EXPECT_EQ(act(leader, CTS_DEL_ALLIANCE_MESSAGE, erasing), std::nullopt);
    // Two messages from the player and one from the outsider, less the one erased, make two. The
    // blocked attempt added none.
    EXPECT_EQ(server->world().ledger<sandbox::AllianceBoardMessage>().ownedBy(aid).size(), 2U);
}

/// From a client of its own, a board message meets the rules of chat, with lines; the board stays as it
/// was and the writer may go on.
TEST_F(KingdomServicesTest, ABoardMessageOfRawBytesIsRefusedAndTheBoardStaysAsItWas) {
    using namespace std::string_literals;
    tutorial::AllianceMessageBoardPB writing;
    writing.set_allianceid(aid);
    const int outsider = lord("Corwin");
    // The s suffix matters for the first text: it keeps the zero byte within the string, where a
    // plain literal would end at it. Others break UTF-8, by a three-byte sequence cut after two
    // bytes or by an encoded surrogate; the rest carry an escape, a change of text direction or
    // nothing visible.
    for (const std::string& text : {"nul\0"s, "esc\x1b[2J"s, "cut \xE9\xBE"s, "surrogate \xED\xA0\x80"s,
                                    "turned \u202Etxet"s, "\uFEFF"s, "\u3164"s}) {
        writing.set_content(text);
        EXPECT_EQ(act(outsider, CTS_LEAVE_A_ALLIANCE_MESSAGE, writing), Err_Bad_Request) << text;
    }
    EXPECT_TRUE(server->world().ledger<sandbox::AllianceBoardMessage>().ownedBy(aid).empty());
    // A line break is the one control character shown to be allowed. That the same writer succeeds
    // now proves the refusals left no block behind.
    writing.set_content("Well met,\nneighbours");
    EXPECT_EQ(act(outsider, CTS_LEAVE_A_ALLIANCE_MESSAGE, writing), std::nullopt);
    EXPECT_EQ(server->world().ledger<sandbox::AllianceBoardMessage>().ownedBy(aid).size(), 1U);
}

TEST_F(KingdomServicesTest, ARallyIsSeenByTheLeadersAllianceAndByThatOfItsTarget) {
    const int rival = lord("Corwin");
    found(rival, "Rookery", "ROK");
    sandbox::Player target(server->world(), leader);
    sandbox::Rally rally;
    rally.set_declarer(rival);
    *rally.mutable_target() = sandbox::city::point(target);
    rally.set_begins(server->world().now());
    rally.set_departs(server->world().now() + 300);
    // The rally belongs to the rival but is filed under the place of its target, the leader's
    // city, so its place and its target point have to agree.
    server->world().ledger<sandbox::Rally>().put(
        {.id = 1,
         .owner = rival,
         .place = sandbox::placeOf(worldPoint(sandbox::city::point(target))),
         .record = rally});
    save();

    services().AllianceDeclareBattleData();
    settle();
    // The player is neither declarer nor target. The rally shows in the list of those declared
    // against its alliance because the target is a fellow member, and the list of its own side's
    // rallies stays empty.
    EXPECT_TRUE(services().declareList().empty());
    ASSERT_EQ(services().beDeclareList().size(), 1U);
    EXPECT_EQ(services().beDeclareList()[0].atkData.playerid(), rival);
    // Departure was set 300 seconds after the sandbox's present time, and the test lets none pass.
    EXPECT_EQ(services().beDeclareList()[0].timeInfo->remaining(), 300);
}

TEST_F(KingdomServicesTest, AlliancesAreListedByPowerForThoseLookingForOne) {
    found(lord("Corwin"), "Rookery", "ROK");
    RankingMgr& rankings = sharedMgr<RankingMgr>();
    rankings.ReqRankingList(RankingListType::RL_PowerRank, RankingMgr::TopTen);
    settle();
    const RankingList* list = rankings.GetRankList(RankingListType::RL_PowerRank);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2);
    // Mossguard, with the leader and the player, stands above Rookery, where Corwin is alone.
    // Positions in the list count from 0 and ranks from 1.
    EXPECT_EQ(list->at(0).id(), aid);
    EXPECT_EQ(list->at(0).ranking(), 1);
    EXPECT_EQ(list->head().myranking(), 1);
}

TEST_F(KingdomServicesTest, AMembersBattleReportGoesToItsTabAndCountsForItsAlliance) {
    sharedMgr<MailMgr>();
    server->withPlayers([](sandbox::Player& reader) {
        tutorial::Mail report;
        report.set_messagetype(static_cast<int>(MessageType::MAIL_BATTLE_RESULT));
        report.mutable_battleresult()->set_win(true);
        report.mutable_battleresult()->set_armycate(0);
        // Making the player the attacker of a won battle is what turns one report into an attack,
        // a destroyed city and a victory in the alliance's honours.
        report.mutable_battleresult()->mutable_atkinfo()->set_id(reader.id());
        reader.world().service<sandbox::Courier>().sendMail(reader, report);
    });
    services().RequestAllianceBattleInfo();
    settle();
    EXPECT_EQ(MailLogic::GetNewSize(MailType::BATTLE_MAIL), 1);
    const tutorial::AllianceBattleInfoPB* honours = services().GetBattleInfoList();
    ASSERT_NE(honours, nullptr);
    EXPECT_EQ(honours->attack(), 1);
    EXPECT_EQ(honours->citydestroy(), 1);
    EXPECT_EQ(honours->battlewin(), 1);
    EXPECT_EQ(honours->battlelost(), 0);
    EXPECT_EQ(honours->ratiorank(), 1);
}

}  // namespace
}  // namespace lantern
