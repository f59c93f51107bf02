/*
 * Checks what the game hands to the device, to its web services and to its log, against a sandbox
 * server and a recorded device. The fixture enters the game as a new Android player, so each test
 * starts from a running session. Work that finishes later is driven by settle(), after which the
 * log, the screen or a captured request is inspected. Where the calls themselves matter, callsOf
 * runs a piece of code and returns the device calls it made as lines of text.
 */
#include "app/logic/PushLogic.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/httpnet/CheckVersion.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/native/sdkmodule.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/platform.h"
#include "platform/Device.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/callsOf.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NativeTest : public SandboxTest {
protected:
    // The result of sharedMgr<sdkmodule>() is dropped: the call is made for its effect alone,
    // after the game is entered and before a test dispatches native events.
    NativeTest() {
        enterGame(sandbox::Start::New, DevicePlatform::Android);
        sharedMgr<sdkmodule>();
    }
};

TEST_F(NativeTest, TheServerListIsOrderedByStatusAndSurvivesGarbage) {
    ServerMgr& servers = sharedMgr<ServerMgr>();
    servers.ReqServerListRsp(
        R"([{"Name": "A", "Status": 5}, {"Name": "B", "Status": 6}, {"Name": "C", "Status": 1},
                                 {"Name": "D", "Status": 5}, {"Name": "E", "Status": 7, "LoginHistory": 2}])");
    // Each of these follows a good list and must leave it standing: no text, a bare number, an
    // array without objects, an ID of the wrong type and a byte that is not valid UTF-8.
    for (const char* garbage : {"", "7", "[1, 2]", R"([{"ID": "x"}])", "\xff"})
        servers.ReqServerListRsp(garbage);

    std::string order;
    for (const ServerInfo& listed : servers.GetServerList())
        order += listed.Name;
    // The order is not numeric: status 6 (B) comes first, then 1 (C), then 5. A and D share status
    // 5 and keep the order in which they were sent. E, with status 7, is not listed at all, yet it
    // is the default server as the one entry with a LoginHistory.
    EXPECT_EQ(order, "BCAD");
    EXPECT_EQ(servers.GetDefaultServer()->Name, "E");
}

TEST_F(NativeTest, TheServerBeingPlayedBecomesTheOneThatAReconnectEnters) {
    ServerMgr& servers = sharedMgr<ServerMgr>();
    servers.ReqServerListRsp(
        R"([{"ID": 8, "Status": 6, "LoginHistory": 2}, {"ID": 9, "Status": 5, "DN": "nine"}])");
    global().openid = "tester";
    // Server 8 carries the login history, so a default of 9 can come only from the choice made
    // here. The choice must precede WriteDefaultServer, which also brings the DN of that server
    // into global().
    servers.SetCurrentServerID(9);
    servers.WriteDefaultServer();
    EXPECT_EQ(servers.GetDefaultServer()->ID, 9);
    EXPECT_EQ(global().DN, "nine");
}

TEST_F(NativeTest, ReceiptsAndPushTokensStayOutOfTheLog) {
    device().native.dispatch(native::PushTokenArrived{"secret-token"});
    // Token and receipt share the prefix "secret-", so one count covers both. The single
    // "rechargeSuccess" shows that the purchase did reach the log, and that the zero is not owed
    // to an empty one.
    device().native.dispatch(native::Purchased{"pack", "secret-receipt", 1, 4.99});
    settle();
    EXPECT_EQ(device().native.pushToken(), "secret-token");
    EXPECT_EQ(log.count("rechargeSuccess"), 1);
    EXPECT_EQ(log.count("secret-"), 0);
}

TEST_F(NativeTest, AnAccountNameCannotChangeTheQuery) {
    std::string asked;
    server->serve("/ServerList", [&](const sandbox::WebRequest& request) {
        // The fields are read as the server decodes them. Were the name put into the query as it
        // is, its "&action=0x03" would split off as a parameter of its own; here it stays part of
        // openID and the action remains 0x01.
        asked = request.field("action") + ' ' + request.field("openID");
        return sandbox::WebAnswer{.body = "[]"};
    });
    sharedMgr<ServerMgr>().ReqServerList("a b&action=0x03");
    settle();
    EXPECT_EQ(asked, "0x01 a b&action=0x03");
}

TEST_F(NativeTest, AScriptErrorIsReportedEncipheredAndTheGameGoesOn) {
    runtime().guard([] { throw std::runtime_error("the mill is on fire"); });
    settle();
    // Exactly two problems are expected, in this order, and taking them removes the need for the
    // fixture to see them as surprises.
    EXPECT_THAT(log.takeProblems(),
                ElementsAre(HasSubstr("script error"), HasSubstr("SCRIPT ERROR: the mill is on fire")));
}

TEST_F(NativeTest, NewContentRestartsTheGameInPlaceOfGoingOn) {
    int wentOn = 0;
    const CheckVersion current([&] { ++wentOn; }, true);
    settle();
    EXPECT_EQ(wentOn, 1);
    EXPECT_FALSE(screen.restarted);

    // The file must be in place before the second CheckVersion is built, hence the ASSERT. The
    // callback count then stays at 1, since a restart replaces the call.
    ASSERT_TRUE(writeFile(home.path() / "publish/flist", R"(return {version = "4"})"));
    const CheckVersion outdated([&] { ++wentOn; }, true);
    settle();
    EXPECT_EQ(wentOn, 1);
    EXPECT_TRUE(screen.restarted);
}

TEST_F(NativeTest, EachOfferFamilyTakesItsRoad) {
    const auto buy = [](int offerID) {
        // Gives the first device call of a purchase; at(0) throws if the purchase made none.
        return callsOf([=] { platform::recharge({offerID, "pack", "4.99€", "30"}); }).at(0);
    };
    const int id = global().playerid;
    // The signature covers the player ID, the offer and a signing string from the deployment. With
    // player 7 and the string "k" the hashed text would be "507123123k". The offer ID is written
    // into the format, so it must change together with the one bought below.
    const std::string sign =
        md5(fmt::format("50{}123123{}", id, runtime().deployment.get("payment_signing_string")));

    EXPECT_THAT(buy(123123),
                testing::EndsWith(fmt::format("playid={}&serverid=0&amountid=123123&sign={}", id, sign)));
    // The currency sign is gone from the price: "4.99€" reaches the device as 4.99.
    EXPECT_EQ(buy(123128), fmt::format("doPay pack,4.99,0,{} 123128", id));
    EXPECT_THAT(buy(123125), testing::EndsWith("GetGameMoneyDispatchfromChannel.php,0,30 123125"));
    EXPECT_THAT(callsOf([] { device().native.openURL("file:///etc/passwd"); }), IsEmpty());
}

TEST_F(NativeTest, AnalyticsNameTheirObjectsAndSomeGoOutOnce) {
    DataAnalysisMgr& analytics = sharedMgr<DataAnalysisMgr>();
    const auto calls = callsOf([&] {
        // Three days pass, 86400 seconds each, and both events are raised on every one of them,
        // but the expected calls hold each just once.
        for (int day = 0; day < 3; ++day) {
            analytics.DoGuideStep(guideID::op_BuildFarm, 2, "Guide_BuildFarmStep_1");
            analytics.NextDayLogin();
            clock.advance(86400);
        }
        analytics.ProductTroop(87003, 10);
        // Of the two goods only 357 yields an event, with its amount of 1000. The battle below
        // yields two for its one block: the kind of target and its level, 3.
        analytics.SupportPlayer(BattleQueue_Cate::BattleQueue_Business, {}, {{357, 1000}, {500, 1}});
        analytics.BattleToBlockData(BattleQueue_Cate::BattleQueue_Battle,
                                    {{MapBlockCate::Block_Monster, 0, 3}});
    });
    EXPECT_THAT(calls, ElementsAre("onEvent BuildFarm1 ", "onEvent LoginNextDay ",
                                   "onEvent Product_BurningOil_87003 10", "onEvent Support_Food 1000",
                                   "onEvent AttackMonster ", "onEvent AttackMonsterLV_3 "));
}

TEST_F(NativeTest, NoticesReplaceThoseOfTheirNameWhileThePlayersSwitchIsOn) {
    const auto schedule = [&](bool switchedOn) {
        // The switch is set and settled outside callsOf, so the calls returned are those of
        // addTask alone.
        sharedMgr<PlayerMgr>().SetPsuhData(PushType::PushTechnologyFinish, switchedOn);
        settle();
        return callsOf([] { PushLogic::addTask({"building", {{90, "The farm is built."}}}); });
    };
    EXPECT_THAT(schedule(true), ElementsAre(HasSubstr("removeNotices"), HasSubstr("building 90")));
    // With the switch off the earlier notices of that name are still removed; just the new one is
    // left out.
    EXPECT_THAT(schedule(false), ElementsAre(HasSubstr("removeNotices")));
}

}  // namespace
}  // namespace lantern
