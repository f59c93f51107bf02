/*
 * Runs the start of the game up to the main screen and checks that the data is announced as ready
 * once per start, that the requests are answered, and that start-up pop-ups behave. The first
 * suite starts twice in one process, with a shutdown between, for a new and for an established
 * account.
 */
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/models/general/DataLoadMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "protocol/globalcmd/GameInit.h"
#include "tests/main/screens/MainScreenTest.h"

namespace lantern {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class StartUpTest : public MainScreenTest, public testing::WithParamInterface<sandbox::Start> {
protected:
    // Recording begins here, before showMainScreen sends its requests, so the first announcement
    // cannot be missed. The base call empties the screen registry.
    void gameStarted() override {
        MainScreenTest::gameStarted();
        announcements = &record<DataLoadMgr::GAMEDATAREADY>(sharedMgr<DataLoadMgr>());
    }

    void expectAllAnswered() {
        EXPECT_THAT(log.takeProblems(), IsEmpty());
        EXPECT_EQ(log.count("is ignored"), 0);
        EXPECT_EQ(log.count("is dropped"), 0);
        EXPECT_TRUE(global().btnStatus);
        // The answers to the first, the sixth and the last of the twelve ticks.
        EXPECT_TRUE(sharedMgr<ShopMgr>().GetShopOpen(objectCateID::SHOP_ITEM));
        EXPECT_TRUE(shows("lab_content"));
        EXPECT_TRUE(sharedMgr<TaskMgr>().getLimtChallengeTable());
    }

    // Null until gameStarted has run, so enterGame must come first.
    const std::vector<DataLoadMgr::GAMEDATAREADY>* announcements = nullptr;
};

TEST_P(StartUpTest, EachGameStartIsAnnouncedOnceAndEveryRequestAnswered) {
    enterGame(GetParam());
    showMainScreen();
    EXPECT_THAT(*announcements, SizeIs(1));
    expectAllAnswered();

    // The old layer goes before the managers are shut down, and the new login follows only after
    // the shutdown has settled.
    mainLayer->removeSelf();
    global().gameStatus = gameStatusEnum::EnterLogin;
    gModuleMgr().gametop().ShutDown();
    settle();
    logIn();
    presenter().stopLoading();
    EXPECT_FALSE(sharedMgr<TaskMgr>().getLimtChallengeTable())
        << "the second start keeps nothing of the first";
    showMainScreen();
    // The recording spans both starts, so one announcement for each makes two.
    EXPECT_THAT(*announcements, SizeIs(2));
    expectAllAnswered();
}

INSTANTIATE_TEST_SUITE_P(Accounts, StartUpTest,
                         testing::Values(sandbox::Start::New, sandbox::Start::Established));

class StartUpPopUpTest : public MainScreenTest {
protected:
    // Leaves the main screen closed, so that a test can register routes or push messages before
    // start-up reaches them.
    StartUpPopUpTest() { enterGame(sandbox::Start::Established); }
};

TEST_F(StartUpPopUpTest, AnOfferThatDoesNotOpenLeavesTheRemindersOn) {
    showMainScreen();
    tap("btn_gold");
    EXPECT_EQ(log.count("no screen for RechargeCellRoute"), 2);
    EXPECT_TRUE(sharedMgr<ToDoMgr>().tipTag);

    // With a screen behind the route the offer opens, and that is what turns tipTag off; the
    // failed attempts above left it on.
    screenRegistry().add<RechargeCellRoute, Node>();
    tap("btn_gold");
    EXPECT_FALSE(sharedMgr<ToDoMgr>().tipTag);
}

TEST_F(StartUpPopUpTest, TheDailyBonusAndTheExileTipShowOnce) {
    const auto& bonuses = leadToScreen<BonusRoute>();
    push(STC_SEND_CITYCHANGE);
    showMainScreen();
    tap("@btn_title_sure");

    // Asks again for the data behind the bonus. The count must stay at the one opening from
    // start-up.
    sharedMgr<PlayerMgr>().RequestDailyLoginData();
    play(1);
    EXPECT_THAT(bonuses, SizeIs(1));
    EXPECT_FALSE(shows("@exile_tip"));
}

}  // namespace
}  // namespace lantern
