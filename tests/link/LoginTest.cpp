/*
 * Plays the server's part against the game's login: the tests set the state of a scripted link,
 * let time pass and feed in answers, then look at the messages sent, the scenes, the tips and the
 * start events. The fixture begins a login as it is built, so every test starts with the first try
 * under way.
 */
#include "app/command/CmdPB.h"
#include "app/models/general/GameTop.h"
#include "app/models/native/sdkmodule.h"
#include "platform/Device.h"
#include "protocol/globalcmd/Login.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class LoginTest : public ScriptedTest {
protected:
    LoginTest() {
        gametop.SetServerPort("127.0.0.1", 12000);
        gametop.SetUserAccount("rowan", "secret proof");
        gametop.StartGame();
    }

    void report(SocketState state) {
        net.state = state;
        // The game sees the new state only as time passes, so two reports without this step would
        // be seen as one.
        pass(0.1);
    }

    void admit() {
        // Two roles are offered, and the tests expect the first, 7, to be the one that enters.
        receiveText(STC_ACTION_LOGIN_BACK,
                    "rsprolelist {roleid: 7 validatekey: 424242} rsprolelist {roleid: 8}");
        receive(STC_ACTION_PLAYER_CHECK_BACK, {255});
    }

    void play() {
        report(SocketState::SOCKETCONNECTED);
        admit();
        // Set by hand, since no scene is run here to do it; a link lost after this is lost in the
        // game and not in the first login.
        global().gameStatus = gameStatusEnum::Home;
    }

    void reopenLink() {
        report(SocketState::SOCKETDISCONNECTED);
        report(SocketState::SOCKETCONNECTED);
    }

    void expectBackAtThePanel(const char* tip) {
        pass(1);
        EXPECT_FALSE(screen.loading);
        EXPECT_THAT(screen.scenes, ElementsAre(SceneName::LoginScene));
        ASSERT_THAT(screen.tips, SizeIs(1));
        EXPECT_THAT(screen.tips[0].content.value(), HasSubstr(tip));
    }

    GameTop& gametop = gModuleMgr().gametop();
    // Set up before the constructor's body runs, so the recording is in place when StartGame is
    // called.
    const std::vector<GameTop::GAMESTART>& starts = record<GameTop::GAMESTART>(gametop);
};

TEST_F(LoginTest, ASecondTryEntersWithTheFirstRoleAndASilentReloginIsNoNewStart) {
    report(SocketState::SOCKETDISCONNECTED);
    play();
    reopenLink();
    admit();

    // The relogin checks the key a second time but raises no second start.
    ASSERT_THAT(starts, SizeIs(1));
    EXPECT_EQ(starts[0].playerid, 7);
    EXPECT_THAT(sent(CTS_ACTION_PLAYER_CHECK_REQUEST), SizeIs(2));
    EXPECT_EQ(net.sent.back().TargetID(), 7);
    // Neither the proof nor the key may appear in the log.
    EXPECT_EQ(log.count("secret proof") + log.count("424242"), 0);
}

TEST_F(LoginTest, ALinkThatReopensInMidLoginSendsTheLoginAgain) {
    report(SocketState::SOCKETCONNECTED);
    reopenLink();
    // The first login got no answer before the link was lost, so it is sent again on the new one,
    // and a single answer then completes the start.
    EXPECT_THAT(sent(CTS_ACTION_LOGIN), SizeIs(2));
    admit();
    EXPECT_THAT(starts, SizeIs(1));
}

TEST_F(LoginTest, ThereAreExactlyTwoTries) {
    // The first loss starts the second try, and the second loss ends the login with a tip.
    report(SocketState::SOCKETDISCONNECTED);
    report(SocketState::SOCKETDISCONNECTED);
    EXPECT_EQ(net.attempts, 2);
    expectBackAtThePanel("cannot be reached");
}

TEST_F(LoginTest, AFullServerSaysSo) {
    report(SocketState::SOCKETCONNECTED);
    receiveText(STC_ACTION_LOGIN_BACK, "errorcode: 3");
    expectBackAtThePanel("full");
}

TEST_F(LoginTest, AnEmptyRoleListIsARefusal) {
    report(SocketState::SOCKETCONNECTED);
    // Error code 0 alone is not a success: without a role there is nobody to enter with.
    receiveText(STC_ACTION_LOGIN_BACK, "errorcode: 0");
    expectBackAtThePanel("refused");
}

TEST_F(LoginTest, ARefusedReloginLeavesTheGame) {
    play();
    reopenLink();
    receiveText(STC_ACTION_LOGIN_BACK, "errorcode: 5");
    expectBackAtThePanel("refused");
}

TEST_F(LoginTest, LoggingOutReturnsToTheLoginSceneWithoutATip) {
    play();
    // This state marks the end of the link as intended, so no tip follows.
    global().gameStatus = gameStatusEnum::EnterLogin;
    gametop.ShutDown();
    pass(0.1);
    EXPECT_THAT(screen.scenes, ElementsAre(SceneName::LoginScene));
    EXPECT_THAT(screen.tips, SizeIs(0));
}

TEST_F(LoginTest, ALinkLostInTheBackgroundIsNotTriedAgain) {
    play();
    global().gameStatus = gameStatusEnum::EnterForeground;
    report(SocketState::SOCKETDISCONNECTED);
    // The one attempt is the constructor's own; the loss adds none.
    EXPECT_EQ(net.attempts, 1);
    EXPECT_THAT(screen.scenes, ElementsAre(SceneName::EnterForegroundScene));
}

TEST_F(LoginTest, ComingBackDuringATryLogsInAfresh) {
    sharedMgr<sdkmodule>();
    play();
    // The loss starts another try, and the event arrives while that one is still open.
    report(SocketState::SOCKETDISCONNECTED);
    device().native.dispatch(native::EnteredForeground{});
    pass(0.1);
    EXPECT_THAT(screen.scenes, ElementsAre(SceneName::EnterForegroundScene));
}

TEST_F(LoginTest, ADescriptorThatDoesNotFitThisBuildIsNamedOnce) {
    ASSERT_TRUE(writeFile(home.path() / "upd/pb/TimeInfoPB.pb", "not a descriptor"));
    runtime().files.addSearchPath(home.path() / "upd", true);
    // Two registrations meet the bad file, yet one problem is logged.
    registerpbformodule("TimeUpdate");
    registerpbformodule("Buff");
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("TimeInfoPB.pb does not fit")));
}

}  // namespace
}  // namespace lantern
