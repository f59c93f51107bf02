/*
 * Drives the screens for running an alliance, with the test in the server's place. A test calls
 * startAs to fill the alliance data for a given post, pushes one screen, taps or types, looks at
 * the requests collected in sent and feeds in an answer or a refusal. What is checked is mostly
 * the time between request and answer: whether input is blocked, whether a screen closes or stays,
 * and which value it shows afterwards. Answers change the shared managers, and open screens have
 * to follow them.
 */
#include <fmt/core.h>

#include "app/constant/ErrDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceApplicationController.h"
#include "app/controllers/alliance/AllianceDemiseController.h"
#include "app/controllers/alliance/AllianceDescribeController.h"
#include "app/controllers/alliance/AllianceExitController.h"
#include "app/controllers/alliance/AllianceLanguageController.h"
#include "app/controllers/alliance/AllianceMemberController.h"
#include "app/controllers/alliance/AllianceRenameController.h"
#include "app/controllers/alliance/AllianceReviewController.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/alliance/AllianceSetRecruitController.h"
#include "app/controllers/alliance/InputAllianceDiscussController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

// startAs and the tests also write these ids as plain digits inside the message texts, so a change
// here must be made there too.
constexpr int Me = 1;
constexpr int Alliance = 7;

/// Player 1 in alliance 7 beside the vice president 2 and the member 3, with the test playing the server.
class RunAllianceScreenTest : public ScreenTest {
protected:
    RunAllianceScreenTest() { sharedMgr<PlayerMgr>().SetPayerid(Me); }

    // Feeds in the answers that describe the player, the alliance and its lists. The player's own
    // record is used twice, as player info and as a row of the member list, so that the post
    // agrees in both.
    void startAs(int post, const std::string& language = "1") {
        const std::string own = fmt::format("pid: 1 aid: 7 post: {} loginTime: 10", post);
        base.Init();
        receiveText(STC_ALLIANCE_GET_PLAYERINFO_BACK, "playerInfo {" + own + "}");
        receive(STC_ALLIANCE_GET_PLAYER_APPLYLIST_BACK);
        receive(STC_ALLIANCE_GET_PLAYER_INVITELIST_BACK);
        receiveText(STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK,
                    "allianceInfo {aid: 7 name: 'Moss' sign: 'MOS' topUrl: 2000 bottomUrl: 1000 language: " +
                        language + "}");
        members("memberlist {" + own + R"(}
            memberlist {pid: 2 aid: 7 post: 2511 loginTime: 10}
            memberlist {pid: 3 aid: 7 post: 2509 loginTime: 30})");
        receiveText(STC_ALLIANCE_GET_APPLYLIST_BACK, "applylist {pid: 8}");
        receive(STC_ALLIANCE_GET_INVITELIST_BACK);
        receiveText(STC_ALLIANCE_GET_BLACKLIST_BACK, "aid: 7 blacklist {pid: 6}");
        // Dropped so that a test which counts requests sees those made after the setup.
        net.sent.clear();
    }

    void members(const std::string& list) { receiveText(STC_ALLIANCE_GET_MEMBERLIST_BACK, list); }

    /// The lists that a recruiting screen asks for when it opens.
    void answerLists() {
        // Player 8 stays on the list, which gives the application screen a row with a btn_agree to
        // tap.
        receiveText(STC_ALLIANCE_GET_APPLYLIST_BACK, "applylist {pid: 8}");
        receive(STC_ALLIANCE_GET_INVITELIST_BACK);
        receiveText(STC_ALLIANCE_GET_BLACKLIST_BACK, "aid: 7");
        play(1);
    }

    // A body with nothing but the result code. Answers of success are sent in these tests without
    // a body.
    static tutorial::AllianceBasePB refusal(int code) {
        tutorial::AllianceBasePB body;
        body.set_result(code);
        return body;
    }

    // Adds to what the box holds instead of replacing it: End puts the caret behind the last
    // letter wherever the tap left it. Call erase first to start from an empty box.
    void type(const std::string& box, const std::string& text) {
        tap(box);
        engine().keyboard().press(EditKey::End);
        engine().keyboard().type(text);
        play(0.1);
    }

    // Takes letters from the end, one Backspace each, so the caller has to know the length: 4
    // empties "Moss", 9 empties "Two words".
    void erase(const std::string& box, int letters) {
        tap(box);
        engine().keyboard().press(EditKey::End);
        for (int letter = 0; letter < letters; ++letter)
            engine().keyboard().press(EditKey::Backspace);
        play(0.1);
    }

    // Needs a screen with btn_check on top, since the result of find is used unchecked.
    bool renameEnabled() { return currentScene().find<UIButton>("btn_check")->isButtonEnabled(); }

    AllianceBaseMgr& base = sharedMgr<AllianceBaseMgr>();
    AllianceExtMgr& services = sharedMgr<AllianceExtMgr>();
};

TEST_F(RunAllianceScreenTest, AMemberWhoLeftLosesTheRowAndAPromotedOneMovesToTheNewRank) {
    startAs(AORG_APOS_PRESIDENT);
    pushScreen<AllianceMemberController>();
    play(1);
    // No player names have been received, so the rows show the ids.
    EXPECT_EQ(textOf("lab_name#2"), "2");
    EXPECT_EQ(textOf("lab_name#3"), "3");

    // The vice president leaves and the member becomes an elite: three rows of players become two.
    base.ReqAllianceMemberList();
    // The answer is the whole list and not a change to it: player 2 leaves by being absent, and
    // player 3 rises from post 2509 to 2510.
    members(
        "memberlist {pid: 1 aid: 7 post: 2512 loginTime: 10} memberlist {pid: 3 aid: 7 post: 2510 loginTime: "
        "30}");
    play(1);
    EXPECT_EQ(textOf("lab_name#2"), "3");
    EXPECT_FALSE(shows("lab_name#3"));
    EXPECT_TRUE(untidyLabels().empty());
}

TEST_F(RunAllianceScreenTest, TheHandOverListFollowsTheMembers) {
    startAs(AORG_APOS_PRESIDENT);
    pushScreen<AllianceDemiseController>();
    play(1);
    // The president, player 1, is not offered as a successor, so the first row is player 2.
    EXPECT_EQ(textOf("lab_name#1"), "2");
    EXPECT_EQ(textOf("lab_name#2"), "3");
    EXPECT_FALSE(shows("lab_name#3"));

    // A member joins while the list is open: the president may hand the alliance to the newcomer too.
    base.ReqAllianceMemberList();
    members(R"(memberlist {pid: 1 aid: 7 post: 2512 loginTime: 10}
        memberlist {pid: 2 aid: 7 post: 2511 loginTime: 10}
        memberlist {pid: 3 aid: 7 post: 2509 loginTime: 30}
        memberlist {pid: 4 aid: 7 post: 2509 loginTime: 40})");
    play(1);
    EXPECT_EQ(textOf("lab_name#3"), "4");
    EXPECT_TRUE(untidyLabels().empty());
}

TEST_F(RunAllianceScreenTest, TheStatisticsGroupTheirCountsAndWriteTheRatioAsBuilt) {
    startAs(AORG_APOS_MEMBER);
    openScreen(AlianceStaAndPropertyRoute{});
    receiveText(STC_REQUEST_ALLIANCE_BATTLEINFO_BACK,
                "AllianceID: 7 BattleWin: 1234 BattleLost: 5 PowerRank: 1");
    play(1);
    // The same 1234 wins appear in two spellings: grouped as a count of their own, and without a
    // separator inside the ratio.
    EXPECT_TRUE(shows("\"1,234\""));
    EXPECT_TRUE(shows("\"1234:5\""));
    EXPECT_TRUE(untidyLabels().empty());
}

TEST_F(RunAllianceScreenTest, ARowRequestRefusedHereEndsTheBlockerAtOnce) {
    startAs(AORG_APOS_ELITE);
    pushScreen<AllianceApplicationController>(AllianceApplicationCell::Application);
    answerLists();
    tap("btn_agree");
    // btnStatus is true while buttons may be pressed. An elite's tap is turned down in the client:
    // nothing is sent, so no answer could ever lift the blocker, and it has to be gone right after
    // the tap.
    EXPECT_TRUE(global().btnStatus);
    EXPECT_TRUE(sent(CTS_ALLIANCE_AGREE_APPLICATION).empty());
}

TEST_F(RunAllianceScreenTest, ARowRequestRefusedByTheServerEndsTheBlockerWithATip) {
    startAs(AORG_APOS_PRESIDENT);
    pushScreen<AllianceApplicationController>(AllianceApplicationCell::Application);
    answerLists();
    tap("btn_agree");
    // The president's request does go out, and input stays blocked until the server's answer, even
    // a refusal, has been handled.
    EXPECT_FALSE(global().btnStatus);
    ASSERT_EQ(sent(CTS_ALLIANCE_AGREE_APPLICATION).size(), 1U);
    receive(STC_ALLIANCE_AGREE_APPLICATION_BACK, refusal(Err_Alliance_Full));
    play(0.1);
    EXPECT_TRUE(global().btnStatus);
    EXPECT_TRUE(shows("@btn_title_sure"));
}

TEST_F(RunAllianceScreenTest, LeavingClosesTheScreensOnlyWhenTheServerAgrees) {
    startAs(AORG_APOS_MEMBER);
    pushScreen<AllianceExitController>();
    play(1);
    tap("btn_check");
    // Leaving takes two taps, the button and then the confirmation; the request goes out after the
    // second.
    tap("@btn_title_sure");
    ASSERT_EQ(sent(CTS_ALLIANCE_QUIT).size(), 1U);
    receive(STC_ALLIANCE_QUIT_BACK, refusal(Err_Alliance_Not_Member));
    play(0.5);
    // A refusal leaves the exit screen open and the membership untouched.
    EXPECT_EQ(navigation().depth(), 1U);
    EXPECT_EQ(base.GetAllianceID(), Alliance);

    // Closes the refusal's tip, whose button has the same text as the confirmation, before the
    // second try.
    tap("@btn_title_sure");
    tap("btn_check");
    tap("@btn_title_sure");
    receive(STC_ALLIANCE_QUIT_BACK);
    play(0.5);
    EXPECT_EQ(navigation().depth(), 0U);
    // No id and an id of 0 both count as having no alliance.
    EXPECT_EQ(base.GetAllianceID().value_or(0), 0);
}

TEST_F(RunAllianceScreenTest, RenameIsOfferedOnlyWhileBothFieldsAreFilledAndPass) {
    startAs(AORG_APOS_PRESIDENT);
    pushScreen<AllianceRenameController>();
    play(1);
    EXPECT_TRUE(renameEnabled());
    // "Moss" has four letters, so the name is now empty.
    erase("field_name", 4);
    EXPECT_FALSE(renameEnabled());
    type("field_name", "Two words");
    // A name that is filled but contains a space fails too.
    EXPECT_FALSE(renameEnabled());
    erase("field_name", 9);
    type("field_name", "Mosslight");
    EXPECT_TRUE(renameEnabled());
    erase("field_label", 1);
    // The sign goes from "MOS" to "MO" and then to "MO " with a blank at its end, which is enough
    // to switch the button off although the name is valid again.
    type("field_label", " ");
    EXPECT_FALSE(renameEnabled());
    erase("field_label", 1);
    type("field_label", "S");
    EXPECT_TRUE(renameEnabled());
}

TEST_F(RunAllianceScreenTest, UpdateSendsTheLanguageThatTheLabelShows) {
    // French is not on offer, yet the label names it until an arrow is pressed.
    startAs(AORG_APOS_PRESIDENT, "2");
    pushScreen<AllianceLanguageController>();
    play(1);
    EXPECT_EQ(textOf("lab_language"), "FRENCH");
    tap("btn_ok");
    // An ASSERT, because the next line calls back(), which needs at least one element.
    ASSERT_EQ(sent(CTS_SET_ALLIANCE_LANGUAGE).size(), 1U);
    EXPECT_EQ(sent(CTS_SET_ALLIANCE_LANGUAGE).back().language(), 2);

    tap("btn_select_language_right");
    EXPECT_EQ(textOf("lab_language"), "CHINESE");
    tap("btn_ok");
    // back() is the latest request: the language follows the label from 2 to 1 after the arrow.
    EXPECT_EQ(sent(CTS_SET_ALLIANCE_LANGUAGE).back().language(), 1);
}

TEST_F(RunAllianceScreenTest, AFailedIntroductionKeepsWhatWasTyped) {
    startAs(AORG_APOS_PRESIDENT);
    pushScreen<AllianceDescribeController>();
    play(1);
    // The alliance data from startAs holds no introduction, so the box starts empty and ends up
    // with exactly this text.
    type("field_describe", "Moss grows on the north side.");
    tap("btn_check");
    receive(STC_ALLIANCE_EDIT_INTRODUCTION_BACK, refusal(Err_Alliance_Right));
    play(0.1);
    tap("@btn_title_sure");
    // The refusal and the closing of its tip must neither reset the box to the stored introduction
    // nor leave input blocked.
    EXPECT_EQ(textOf("field_describe"), "Moss grows on the north side.");
    EXPECT_TRUE(global().btnStatus);
}

TEST_F(RunAllianceScreenTest, TheRecruitingSwitchFlipsAtOnceAndARefusalPutsItBackWithATip) {
    // The alliance's record says nothing of open recruiting: it is off.
    startAs(AORG_APOS_PRESIDENT);
    pushScreen<AllianceSetRecruitController>();
    play(1);
    EXPECT_EQ(pictureOf("btn_turn_on"), "switch_off");

    tap("btn_turn_on");
    // No answer has come yet: the picture changes with the tap itself, and the request carries the
    // new state, 1.
    EXPECT_EQ(pictureOf("btn_turn_on"), "switch_on");
    ASSERT_EQ(sent(CTS_ALLIANCE_SET_AUTO_JOIN).size(), 1U);
    EXPECT_EQ(sent(CTS_ALLIANCE_SET_AUTO_JOIN).back().isautojoin(), 1);
    receive(STC_ALLIANCE_SET_AUTO_JOIN_BACK, refusal(Err_Alliance_Right));
    play(0.1);
    EXPECT_TRUE(shows("@tip_errdefine_91003"));
    tap("@btn_title_sure");
    EXPECT_EQ(pictureOf("btn_turn_on"), "switch_off");

    // Agreed, the switch stays where the player put it, and opens so again.
    tap("btn_turn_on");
    receive(STC_ALLIANCE_SET_AUTO_JOIN_BACK);
    play(0.1);
    EXPECT_EQ(pictureOf("btn_turn_on"), "switch_on");
    pressBack();
    pushScreen<AllianceSetRecruitController>();
    play(1);
    // The second controller knows nothing of the tap on the first, so the switch can be on only if
    // the agreed value was kept outside the screen.
    EXPECT_EQ(pictureOf("btn_turn_on"), "switch_on");
}

TEST_F(RunAllianceScreenTest, OnlyTheBoardAlliancesBlockListAnswersTheSendButton) {
    startAs(AORG_APOS_MEMBER);
    // Alliance 9's data is loaded first, since the board is opened for that id and not for the
    // player's own alliance 7.
    base.ReqAllianceInfoByAID(9);
    receiveText(STC_ALLIANCE_GET_ALLIANCEINFO_BY_AID_BACK,
                "allianceInfo {aid: 9 name: 'Rookery' sign: 'ROK'}");
    pushScreen<AllianceReviewController>(9);
    play(1);
    tap("btn_send");
    tap("btn_send");
    // Two taps before any answer send two requests, so two answers for alliance 9 may follow.
    EXPECT_EQ(sent(CTS_ALLIANCE_GET_BLACKLIST).size(), 2U);

    // The own alliance's list, which the hub may have asked for meanwhile, says nothing of this board.
    base.RsqAllianceBlockList();
    receiveText(STC_ALLIANCE_GET_BLACKLIST_BACK, "aid: 7 blacklist {pid: 1}");
    play(0.5);
    // Player 1 is on this list, but it belongs to alliance 7, so neither a tip nor a new screen
    // may come of it.
    EXPECT_EQ(navigation().depth(), 1U);
    receiveText(STC_ALLIANCE_GET_BLACKLIST_BACK, "aid: 9 blacklist {pid: 1}");
    play(0.5);
    // The first list of alliance 9 settles the waiting taps: player 1 is on it and gets the tip.
    EXPECT_TRUE(shows("@tip_error_be_screened"));
    tap("@btn_title_sure");
    receiveText(STC_ALLIANCE_GET_BLACKLIST_BACK, "aid: 9");
    play(0.5);
    // The answer to the second tap no longer has a tap waiting for it. Without that rule the clean
    // list would open a screen right after the player was turned away.
    EXPECT_EQ(navigation().depth(), 1U);

    tap("btn_send");
    receiveText(STC_ALLIANCE_GET_BLACKLIST_BACK, "aid: 9");
    play(0.5);
    // A fresh tap followed by a list without player 1 opens the next screen, which makes the depth
    // 2.
    EXPECT_EQ(navigation().depth(), 2U);
}

}  // namespace
}  // namespace lantern
