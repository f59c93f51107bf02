/*
 * Walks through the screens of the alliance services in a sandbox game, once in English and once
 * in Chinese, checking that they show the right rows, react to taps and lay out their labels
 * tidily. SetUp builds the shared starting point: a leader founds an alliance, and an ally and the
 * player join it. Some tests then act on the sandbox server as the leader and open a screen that
 * reads the result. Others hand the screen a prepared rally and follow it with a newer record or a
 * list that lacks it. Tests that visit several screens call closeAll in between, so that each one
 * starts from the main view.
 */
#include <gtest/gtest.h>

#include "app/constant/Build_Cate.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/general/Svrconn.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/WindowBase.h"
#include "app/views/recharge/RechargeWin.h"
#include "engine/Label.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "sandbox/Courier.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/item/Goods.h"
#include "sandbox/queue/Jobs.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// An established player in the open alliance of a lord, with a second lord beside them.
class AllianceServicesScreenTest : public SandboxScreenTest, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        enterGame(sandbox::Start::Established, DevicePlatform::Desktop, GetParam());
        leader = server->addAccount("Aldric", sandbox::Start::Established).value();
        ally = server->addAccount("Brenna", sandbox::Start::Established).value();
        tutorial::AllianceBasePB founding;
        founding.set_name("Mossguard");
        founding.set_sign("MOS");
        founding.set_topurl(2000);
        founding.set_bottomurl(1000);
        founding.set_language(0);
        EXPECT_EQ(server->act(leader, makeMessage(CTS_ALLIANCE_CREATE, founding)), std::nullopt);
        // Automatic joining has to be on before anyone applies. Otherwise the two applications
        // below would wait for approval and the check at the end of the setup would fail.
        tutorial::AllianceBasePB recruiting;
        recruiting.set_isautojoin(1);
        EXPECT_EQ(server->act(leader, makeMessage(CTS_ALLIANCE_SET_AUTO_JOIN, recruiting)), std::nullopt);
        settle();
        // The alliance ID is given out by the server, so it can be read only after the founding
        // has gone through.
        aid = server->world().allianceOf(leader).value();
        tutorial::AllianceBasePB applying;
        applying.set_aid(aid);
        EXPECT_EQ(server->act(ally, makeMessage(CTS_ALLIANCE_APPLY, applying)), std::nullopt);
        // The ally applies straight on the server, but the player goes through the client's own
        // manager, so that the client learns of its membership as well. The exchange needs the
        // second of play that follows.
        sharedMgr<AllianceBaseMgr>().ApplyAlliance(aid);
        play(1);
        EXPECT_EQ(server->world().allianceOf(player().id()), aid);
    }

    /// The leader's rally as the war hall would hand it to the screen, ten minutes before it leaves.
    DeclareBattleRecord leadersRally() const {
        DeclareBattleRecord rally;
        // The newer record in the countdown test carries the same ID, which ties it to this rally.
        rally.declareID = 7;
        rally.atkData.set_playerid(leader);
        rally.atkData.mutable_point()->set_x(120);
        rally.atkData.mutable_point()->set_y(112);
        // The time info is a shared pointer and starts out null, so it must be created before a
        // value is set.
        rally.timeInfo = std::make_shared<tutorial::TimeInfoPB>();
        rally.timeInfo->set_remaining(600);
        // As many armies as there are base slots, so the rally shows exactly the slots that are
        // open without payment.
        rally.maxArmyCount = WholeDefine::BaseHelpSlot;
        rally.maxCapacity = 100'000;
        rally.curTroopCount = 60'000;
        return rally;
    }

    void expectTidy(const std::string& name) {
        // Lets the screen come to rest first, so that labels are not judged or pictured in the
        // middle of a transition.
        play(1);
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the offending labels.
        EXPECT_EQ(untidyLabels(), std::vector<std::string>{}) << name;
        // The language suffix keeps the second run from overwriting the pictures of the first.
        shot(name + (GetParam() == Language::Chinese ? "_zh" : "_en"));
    }

    void closeAll() {
        // Looks the window up afresh each round, so no pointer to a closed one is used and stacked
        // windows go one after another. The screens underneath are popped once no window is left.
        while (WindowBase* window = findOnScene<WindowBase>()) {
            window->closeWindow();
            play(0.1);
        }
        popToMain();
        play(1);
    }

    // These three are zero until SetUp fills them with the IDs the server gives out.
    int leader = 0;
    int ally = 0;
    int aid = 0;
};

TEST_P(AllianceServicesScreenTest, EveryScreenOfTheServicesLooksRight) {
    tutorial::AllianceRequestHelpPB asking;
    asking.set_type(static_cast<int>(QueueType::TechProQue));
    // The job is started directly in the server's world, since only its time ID is needed here.
    // The request for help can be sent only afterwards, because it must name that ID.
    server->run([&] {
        sandbox::Player lord(server->world(), leader);
        asking.set_timeid(sandbox::jobs::start(lord, QueueType::TechProQue, 7200).timeID);
    });
    EXPECT_EQ(server->act(leader, makeMessage(CTS_GET_ALLIANCE_REQUEST_HELP, asking)), std::nullopt);
    // A member's purchase is what gives the others a gift, so the leader plays the buyer and the
    // player receives the share.
    server->run([&] {
        sandbox::Player buyer(server->world(), leader);
        server->world().service<sandbox::Courier>().shareGift(buyer, 2500);
    });
    // Fetches the gift list ahead of time, as the gift was made on the server without any action
    // by the player.
    sharedMgr<AllianceExtMgr>().ReqAllianceGiftList();
    play(1);

    openScreen(AllianceHelpRoute{});
    play(1);
    // Rows are named after the job's time ID, so this finds the leader's request and not just any
    // row.
    EXPECT_TRUE(shows("help_" + std::to_string(asking.timeid())));
    expectTidy("alliance_help");
    closeAll();

    openScreen(AllianceGiftRoute{});
    play(1);
    EXPECT_TRUE(shows("gift_1"));
    expectTidy("alliance_gifts");
    closeAll();

    openScreen(AlianceStaAndPropertyRoute{});
    expectTidy("alliance_statistics");
    closeAll();

    openScreen(AllianceShopListRoute{});
    expectTidy("alliance_shop_menu");
    tap("@items_shop");
    play(2);
    EXPECT_TRUE(shows("good_121000"));
    expectTidy("alliance_loyalty_shop");
    tap("good_121000/btn_detail");
    expectTidy("alliance_loyalty_buy");
    // The first step back leaves the purchase window and the second leaves the shop, which returns
    // to the menu where the other entry can be tapped.
    pressBack();
    pressBack();
    play(1);
    tap("@items_menu");
    play(3);
    EXPECT_TRUE(shows("good_124000"));
    expectTidy("alliance_catalogue");
    tap("good_124000/btn_detail");
    expectTidy("alliance_mark");
    closeAll();

    openScreen(AllianceSupportRoute{});
    play(2);
    EXPECT_TRUE(shows("member_" + std::to_string(leader)));
    expectTidy("alliance_support");
    closeAll();

    openBuildingLayerByObjID(Build_Cate::Build_Embassy);
    expectTidy("alliance_embassy");
    closeAll();

    openBuildingLayerByObjID(Build_Cate::Build_Market);
    play(2);
    EXPECT_TRUE(shows("market_own"));
    expectTidy("market");
    // The help button sits in the leader's row, so the path starts with the name of that row to
    // avoid another member's button.
    tap("market_member_" + std::to_string(leader) + "/btn_help");
    play(1);
    expectTidy("market_send");
    closeAll();
}

/// A member who asks for one resource shows its picture and, in the place of the second, how long it asks.
TEST_P(AllianceServicesScreenTest, AMembersRequestTellsItsTimeRightAfterTheResourcesAsked) {
    tutorial::ResourceHelpPB asking;
    asking.set_playerid(leader);
    asking.add_resourceidlist(objectCateID::FOOD);
    EXPECT_EQ(server->act(leader, makeMessage(CTS_ADD_RESOURCEHELP, asking)), std::nullopt);
    openBuildingLayerByObjID(Build_Cate::Build_Market);
    play(2);
    const Node* row = currentScene().find("market_member_" + std::to_string(leader));
    // Stops the test here, because the lines below use the row without a further check.
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->find("img_res2")->isVisible());
    const Rect time = row->find("lab_restime")->screenBox();
    // The picture for a second resource is hidden but still has a place on the screen, so its left
    // edge can be compared with that of the time. One unit of difference is allowed for rounding.
    EXPECT_NEAR(time.x, row->find("img_res2")->screenBox().x, 1);
    expectTidy("market_request");
}

TEST_P(AllianceServicesScreenTest, AMemberJoinsAnotherMembersRallyThroughTheMarchScreen) {
    openScreen(AllianceBattleInfoRoute{1, leadersRally()});
    play(1);
    EXPECT_TRUE(shows("\"" + objectName(Build_Cate::Build_WarHalls) + "\"")) << "the building's own name";
    // Slot 1 belongs to the base slots, so it carries no lock and can be used for joining.
    EXPECT_FALSE(shows("slot_1/btn_lock"));
    // Slots count from 1 up to the rally's limit, which equals the base number here, so the one
    // after it must not be drawn.
    EXPECT_FALSE(shows("slot_" + std::to_string(WholeDefine::BaseHelpSlot + 1)));
    expectTidy("alliance_rally");
    tap("slot_1/btn_check");
    play(1);
    EXPECT_TRUE(shows("MarchController"));
    closeAll();

    openScreen(AllianceMemGiftPopRoute{});
    play(1);
    expectTidy("alliance_member_gift");
    // Makes sure that the recharge window is not there beforehand, so that finding it after the
    // tap proves the button opened it.
    EXPECT_EQ(findOnScene<RechargeWin>(), nullptr);
    tap("btn_goto_goldshop");
    play(1);
    EXPECT_FALSE(shows("AllianceMemGiftPopWin"));
    EXPECT_NE(findOnScene<RechargeWin>(), nullptr) << "the packages open in its place";
}

TEST_P(AllianceServicesScreenTest, ARallysCountdownFollowsItsNewerRecord) {
    openScreen(AllianceBattleInfoRoute{1, leadersRally()});
    play(1);
    tutorial::DeclareBattleListDB lists;
    tutorial::RallyPB& rally = *lists.add_declarelist();
    rally.set_declareid(7);
    rally.mutable_atkdata()->set_playerid(leader);
    // The screen was opened with 600 seconds, so a value near five minutes can come only from this
    // newer record.
    rally.mutable_timeinfo()->set_remaining(300);
    rally.set_maxarmycount(WholeDefine::BaseHelpSlot);
    rally.set_maxcapacity(100'000);
    CommandMessage message = makeMessage(STC_ALLIANCE_DECLARE_BATTLE_DATA_BACK, lists);
    // The reply is announced as awaited before it is dispatched, since here no request was sent
    // that would have done so.
    gModuleMgr().svrconn().awaitReply(codeOf(message));
    gModuleMgr().svrconn().dispatchcmd(message);
    play(2.5);
    // 300 seconds less the 2.5 played are 297.5, which shows as 298, or 4:58: a started second
    // still counts in full. The old record would show more than nine minutes.
    EXPECT_EQ(textOf("bar_departure/lab_countdown"), "00:04:58");
}

TEST_P(AllianceServicesScreenTest, ARallyMissingFromTheAlliancesListIsOverAndCanNoLongerBeJoined) {
    openScreen(AllianceBattleInfoRoute{1, leadersRally()});
    play(1);
    // Proves that the bar was there at first. Without this its absence below would also fit a
    // screen that never drew it.
    EXPECT_TRUE(shows("bar_departure"));

    // The sandbox knows no such rally, so the war hall's list comes without it.
    sharedMgr<AllianceExtMgr>().AllianceDeclareBattleData();
    play(3);
    EXPECT_FALSE(shows("bar_departure"));
    EXPECT_EQ(textOf("lab_battle"), i18n("alliance_rally_over"));
    EXPECT_FALSE(shows("slot_1"));
    // Once the rally is over no way to join may remain, neither through a slot nor through a
    // button elsewhere on the screen.
    EXPECT_FALSE(shows("btn_check"));
    expectTidy("alliance_rally_over");
}

TEST_P(AllianceServicesScreenTest, BothShopsGroupTheirGoodsUnderBlueTitles) {
    openScreen(AllianceShopListRoute{});
    play(1);
    for (const std::string entry : {"@items_shop", "@items_menu"}) {
        tap(entry);
        play(2);
        // Searches the top screen alone, so that a label with the same name on the menu underneath
        // cannot be taken for the title.
        const Label* title = navigation().topViewController()->find<Label>("lab_center");
        ASSERT_NE(title, nullptr) << entry;
        EXPECT_FALSE(title->text().empty()) << entry;
        EXPECT_EQ(title->color(), Color(macros::COLOR_BLUE)) << entry;
        expectTidy(entry == "@items_shop" ? "alliance_loyalty_groups" : "alliance_catalogue_groups");
        // Returns to the shop menu, where the next round taps its own entry.
        pressBack();
        play(1);
    }
}

// Runs each test of the fixture once per language. The value reaches the game through GetParam in
// SetUp and also picks the picture suffix.
INSTANTIATE_TEST_SUITE_P(Languages, AllianceServicesScreenTest,
                         testing::Values(Language::English, Language::Chinese));

}  // namespace
}  // namespace lantern
