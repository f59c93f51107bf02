/*
 * Feeds scripted server messages to the client's managers and checks what holds across them:
 * messages are heard even when they come early, countdowns end with a new start, and bonuses add
 * up. MirrorTest announces a game start in its constructor and measures countdowns by the
 * runtime's number of timers. PhoneReportsTest starts the game as an Android phone instead and
 * reads the calls made to the native side.
 */
#include "app/config/task/TaskLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/logic/RequestMainSceneData.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/models/general/GameTop.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "platform/Device.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Army.h"
#include "protocol/globalcmd/EquipCard.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/GameTask.h"
#include "protocol/globalcmd/Hero.h"
#include "protocol/globalcmd/Notity.h"
#include "protocol/globalcmd/Quest.h"
#include "protocol/globalcmd/Shop.h"
#include "protocol/globalcmd/Technology.h"
#include "protocol/globalcmd/Troop.h"
#include "protocol/globalcmd/WorldMap.h"
#include "tests/city/ScriptedCity.h"
#include "tests/support/callsOf.h"

namespace lantern {
namespace {

using namespace objectCateID;
using testing::ElementsAre;
using testing::HasSubstr;

/// What holds across the managers, in a game that has just started.
class MirrorTest : public ScriptedCity {
protected:
    static constexpr int PlayerID = 1'000'001;

    MirrorTest() { announceStart(); }

    static void announceStart() { gModuleMgr().gametop().dispatch(GameTop::GAMESTART{PlayerID}); }

    // Compares the number of timers before and after one message. The number must grow, so a
    // message that merely replaces a running countdown with another fails, and the command's name
    // tells which one it was.
    template <ProtoBody Body>
    void expectCountdownFrom(const Command<Body>& command, const std::string& text) {
        const std::size_t before = runtime().timers.count();
        receiveText(command, text);
        EXPECT_GT(runtime().timers.count(), before) << command.name;
    }
};

// Each message arrives without content and before any building data with details, so a manager
// that waits for the store houses before it listens would show up as an ignored message.
TEST_F(MirrorTest, AJobThatEndsBeforeTheStoreHousesHaveArrivedIsHeard) {
    receive(STC_UPDATE_BUILDING_DATA);
    receive(STC_TROOP_PRODUCT_FINISH);
    receive(STC_CURE_TROOP_FINISH);
    receive(STC_TECHNOLOGY_RESEARCH_FINISH);
    receive(STC_MERGE_EQUIP_LIST_BACK);
    receive(STC_GET_MOONBAY_PRAY_DATALIST_BACK);
    receive(STC_BACK_CITY_ARMY);
    receive(STC_QUEST_FINISH);
    receive(STC_REQUEST_BUFF_PROPERTY_LIST_BACK);
    EXPECT_EQ(log.count("is ignored"), 0);
}

TEST_F(MirrorTest, ANewStartLeavesNoCountdownOfAnyManagerRunning) {
    RequestMainSceneData();
    sharedMgr<ShopMgr>().ReqShopInfo(SHOP_ITEM);
    // Taken after the requests, so that timers they leave running belong to the baseline and are
    // not mistaken for leftovers at the end.
    const std::size_t atRest = runtime().timers.count();
    // Shared by most messages below; the spaces at its ends let it be joined to the neighbouring
    // fields.
    const std::string time = "timeInfo { timeID: 1 remaining: 60 } ";

    arrive(resources({{FOOD, 500}}));
    expectCountdownFrom(STC_UPDATE_BUILDING_DATA,
                        ownCity + building(Build_Cate::Build_Farm, 1, 0, "operation: ADD " + time));
    expectCountdownFrom(STC_UPDATE_PRISON_DATA, "prisonData { prisonData { releaseTime { remaining: 9 } } }");
    expectCountdownFrom(STC_REQUEST_BUFF_PROPERTY_LIST_BACK, "buffList {" + time + "}");
    expectCountdownFrom(STC_TROOP_PRODUCT_DATA_BACK, "troopProductList { troop { key: 80000 }" + time + "}");
    // The same command again with another kind of troop: it must add a second countdown beside the
    // first, not take its place.
    expectCountdownFrom(STC_TROOP_PRODUCT_DATA_BACK, "troopProductList { troop { key: 86000 }" + time + "}");
    expectCountdownFrom(STC_REQUEST_CURE_TROOP_LIST_BACK, "cureTroopList {" + time + "}");
    expectCountdownFrom(STC_USE_UPDATE_OBJECT_BACK,
                        "item { objectid { ObjectID: 50000 } technologyData {" + time + "} }");
    expectCountdownFrom(STC_MERGE_EQUIP_LIST_BACK, "mergeList {" + time + "}");
    expectCountdownFrom(STC_GET_MOONBAY_PRAY_DATALIST_BACK, "prayList { pray {" + time + "} }");
    expectCountdownFrom(STC_UPDATE_MAPDATA, "blockData { atkList {" + time + "} }");
    expectCountdownFrom(STC_SPEED_UP_BATTLEQUEUE_BACK, "armyData {" + time + "}");
    expectCountdownFrom(STC_ALLIANCE_GIFT_DATA_BACK, "giftList {" + time + "}");
    expectCountdownFrom(STC_ALLIANCE_DECLARE_BATTLE_DATA_BACK, "declareList {" + time + "}");
    expectCountdownFrom(STC_GET_QUESTLIST_BACK, "cate: 2611 refreshTime { remaining: 9 }" + time);
    expectCountdownFrom(STC_TASK_GET_SOLO_LIST_BACK, "activityEventList { remainingTime: 60 }");
    expectCountdownFrom(STC_RECHARGE_LIST_BACK, "rechargeData { timeInfo { remaining: 60 } }");
    // The shop gives no remaining time but two clock times, from which its countdown must come:
    // 09:00 to 10:00 is an hour.
    expectCountdownFrom(STC_REQUEST_SHOP_DATA_BACK,
                        "managerID: 2500 sysTime: '2030-01-07 09:00:00' endTime: '2030-01-07 10:00:00'");

    announceStart();
    // Equality catches both faults: a countdown that survived the new start, and a timer of the
    // baseline that was stopped with the others.
    EXPECT_EQ(runtime().timers.count(), atRest);
}

TEST_F(MirrorTest, BuffsAndResearchShortenABuildingTogether) {
    using PropertyAdditionID::Construction;
    arrive(building(Build_Cate::Build_Castle, 1, 1));
    holdBuff(Construction, 0.25);
    // A bonus divides the time instead of being taken off it: 600 / (1 + 0.25) = 480, where a
    // deduction would give 450.
    EXPECT_EQ(BuildingLogic::GetRealTime(600), 480);

    // This source gives 0.1 for whatever property it is asked about, and stands in for research.
    sharedMgr<BuffMgr>().addAdditionSource([](int, const auto&) { return 0.1; });
    holdBuff(Construction, 0.25 + 0.2);
    // The new buff value replaces the old 0.25, and the source is added to it before dividing:
    // 1000 / (1 + 0.45 + 0.1) = 645.16, which is rounded up to 646.
    EXPECT_EQ(BuildingLogic::GetRealTime(1000), 646);
}

/// What the managers tell the phone's services; a desktop has none.
class PhoneReportsTest : public ScriptedTest {
protected:
    PhoneReportsTest() { startGame(net, Language::English, DevicePlatform::Android); }
};

TEST_F(PhoneReportsTest, OnlyRequestsThatLeaveAreReported) {
    constexpr int cityGuard = 80000;
    constexpr int lockedKind = 83000;
    BarracksMgr& barracks = sharedMgr<BarracksMgr>();
    ShopMgr& shops = sharedMgr<ShopMgr>();
    // Only kind 80000 arrives as an object; kind 83000 stays unknown to the client, so its
    // production below is refused.
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item { objectid { ObjectID: 80000 } }");

    const auto reports = callsOf([&] {
        barracks.ProductTroop(lockedKind, 5, ProductionMode::PM_Resources);
        barracks.ProductTroop(cityGuard, 500, ProductionMode::PM_Resources);
        barracks.CureTroop({{cityGuard, 7}}, ProductionMode::PM_Resources);
        // Comes before the shop has been asked for and leaves no report. The same purchase after
        // ReqShopInfo does, and the different amounts, 1 and 3, show which of the two was
        // reported.
        shops.BuyInShop(SHOP_ITEM, 120000, 1);
        shops.ReqShopInfo(SHOP_ITEM);
        shops.BuyInShop(SHOP_ITEM, 120000, 3);
        sharedMgr<TimeQueueMgr>().SpeedUp(1, 46000, 5);
    });
    // ElementsAre fixes the order and the number of reports, so one extra report from a refused
    // call fails the test.
    EXPECT_THAT(reports, ElementsAre("onEvent Product_CityGuard_80000 500", "onEvent Cure_CityGuard_80000 7",
                                     "onEvent Buy_120000 3", "onEvent Use_46000 1"));
}

TEST_F(PhoneReportsTest, OnlyTheFirstTwentyEmpireTasksAreReported) {
    // The bare call makes sure that the manager exists before the first message arrives.
    sharedMgr<TaskMgr>();
    const auto& order = lookup<TaskLT>().TaskIndex();
    // Positions count from 0, so at(19) is the twentieth task, the last to be reported, and at(20)
    // is the first beyond the limit.
    const int twentieth = order.at(19)->TaskID;
    const auto both = [&](int status) {
        // Doubled braces come out as single ones, and {2} is used twice so that both tasks get the
        // same status.
        return fmt::format("taskGroup {{ TaskID: {0} status: {2} }} taskGroup {{ TaskID: {1} status: {2} }}",
                           twentieth, order.at(20)->TaskID, status);
    };
    // Both tasks are first listed with status 0, so that the next message, with status 1, is a
    // change for both.
    receiveText(STC_TASK_GET_TASK_LIST_BACK, both(0));

    EXPECT_THAT(callsOf([&] { receiveText(STC_SYN_CLIENT_TASK_PROCESS, both(1)); }),
                ElementsAre(fmt::format("onEvent FinishEmpireTask_{} ", twentieth)));
}

TEST_F(PhoneReportsTest, AnAndroidPhoneNamesItselfToTheServerAndThePlayerToItsChannel) {
    startGame(net, Language::Turkish, DevicePlatform::Android);
    PlayerMgr& player = sharedMgr<PlayerMgr>();
    player.SetPayerid(345);
    receiveText(STC_PLAYER_PROPERTY_BACK, "name: 'Moss'");
    // The token has to be on the device before SetToken is called, since the message sent is
    // expected to carry it.
    device().native.setPushToken("token");

    player.sendDeviceType();
    player.SetToken();
    player.sendExtendData();
    EXPECT_EQ(sent(CTS_SAVE_GAMETYPE).at(0).ShortDebugString(), "key: 345 value: 1");
    const tutorial::TokenPB token = sent(CTS_SAVE_TOKEN).at(0);
    EXPECT_EQ(token.tokenstr(), "token");
    EXPECT_EQ(token.cate(), 1);
    EXPECT_EQ(token.language(), 0) << "the server has no notifications in Turkish";
    // sendExtendData runs last because its native call is looked for at the end of the list. Only
    // the beginning of the arguments is compared: the player's ID and name must be there, in this
    // order.
    EXPECT_THAT(device().native.calls().back(), HasSubstr(R"(["loginGameRole","345","Moss","0",)"));
}

}  // namespace
}  // namespace lantern
