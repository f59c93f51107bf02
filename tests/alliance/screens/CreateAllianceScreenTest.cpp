/*
 * Plays through founding an alliance: typing a name and a tag, having both looked up, and pressing
 * create. The test stands in for the server and answers each lookup itself, as taken or free. A
 * field is accepted only by an answer to the text it holds at that moment, and the create button
 * needs both fields accepted. The helpers follow that order: confirm types and asks, answerName
 * and answerSign reply, and createsSent presses the button and counts the commands.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

constexpr int Me = 7;
// For a lookup this refusal is good news: no alliance has the name or tag, so it is free.
constexpr int NotFound = 91000;

/// The create tab of a player without an alliance, with the test answering the lookups.
class CreateAllianceScreenTest : public ScreenTest {
protected:
    CreateAllianceScreenTest() {
        sharedMgr<PlayerMgr>().SetPayerid(Me);
        sharedMgr<AllianceBaseMgr>().Init();
        // An alliance ID of 0 marks a player without an alliance, who may therefore create one.
        receiveText(STC_ALLIANCE_GET_PLAYERINFO_BACK, "playerInfo {pid: 7 aid: 0 post: 2508}");
        openScreen(AllianceCreateRoute{});
        play(1);
        tap("@alliance_create");
    }

    // Typing adds to what the box already holds. After "Mosswood", typing "s" gives "Mosswoods".
    void type(const std::string& box, const std::string& text) {
        tap(box);
        engine().keyboard().type(text);
        play(0.1);
    }

    // Return is what sends the lookup, while type alone changes the text and asks nothing. An
    // empty text asks again about what is already in the box.
    void confirm(const std::string& box, const std::string& text) {
        type(box, text);
        engine().keyboard().press(EditKey::Return);
        play(0.1);
    }

    void answerName(bool taken) {
        // A found record means that another alliance, here number 3, has the name. When it is
        // free, the reply carries an error code and no record.
        if (taken)
            receiveText(STC_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME_BACK, "allianceInfo {aid: 3 name: \"x\"}");
        else
            receive(STC_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME_BACK, refusal());
        play(0.1);
    }

    void answerSign(bool taken) {
        if (taken)
            receiveText(STC_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN_BACK, "aid: 3 allianceInfo {aid: 3}");
        else
            receive(STC_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN_BACK, refusal());
        play(0.1);
    }

    static tutorial::AllianceBasePB refusal() {
        tutorial::AllianceBasePB body;
        body.set_result(NotFound);
        return body;
    }

    /// The button lies below the fold; a tap on a disabled one does nothing.
    std::size_t createsSent() {
        auto* create = dynamic_cast<UIPushButton*>(
            navigation().topViewController()->findWidget("scroll_form/btn_create"));
        // A missing button is passed over like a disabled one, so both leave the count unchanged.
        if (create && create->isButtonEnabled()) create->dispatchClickEvent();
        play(0.1);
        // Counts all create commands since the start of the test. A second call that still gives 1
        // therefore means that the press sent nothing new.
        return sent(CTS_ALLIANCE_CREATE).size();
    }

    void acceptBoth() {
        confirm("panel_input_name", "Mosswood");
        answerName(false);
        confirm("panel_input_sign", "MWD");
        answerSign(false);
    }
};

TEST_F(CreateAllianceScreenTest, BothFieldsFoundFreeEnableCreateAndAnEditWithdrawsTheAcceptance) {
    acceptBoth();
    EXPECT_EQ(textOf("lab_name_notice"), "√");
    EXPECT_EQ(textOf("lab_sign_notice"), "√");
    EXPECT_EQ(createsSent(), 1u);
    EXPECT_EQ(sent(CTS_ALLIANCE_CREATE).at(0).name(), "Mosswood");
    EXPECT_EQ(sent(CTS_ALLIANCE_CREATE).at(0).sign(), "MWD");
    // The test picked no emblem, so this is the value the form starts with.
    EXPECT_EQ(sent(CTS_ALLIANCE_CREATE).at(0).topurl(), 2057);

    tap("panel_input_sign");
    // The tag becomes "MW", which nobody has asked about, so the earlier answer for "MWD" no
    // longer holds.
    engine().keyboard().press(EditKey::Backspace);
    play(0.1);
    EXPECT_NE(textOf("lab_sign_notice"), "√");
    EXPECT_EQ(createsSent(), 1u);
}

TEST_F(CreateAllianceScreenTest, AnAnswerCountsOnlyForTheTextItWasAskedAbout) {
    confirm("panel_input_name", "Mosswood");
    type("panel_input_name", "s");
    // This answers the lookup for "Mosswood", but the box already says "Mosswoods", so it must not
    // be accepted.
    answerName(false);
    EXPECT_NE(textOf("lab_name_notice"), "√");

    // Asks about the longer name without changing it, and the next answer then fits the text in
    // the box.
    confirm("panel_input_name", "");
    answerName(false);
    EXPECT_EQ(textOf("lab_name_notice"), "√");
    confirm("panel_input_sign", "MWD");
    answerSign(false);
    EXPECT_EQ(createsSent(), 1u);
    EXPECT_EQ(sent(CTS_ALLIANCE_CREATE).at(0).name(), "Mosswoods");
}

TEST_F(CreateAllianceScreenTest, TakenOrTooLongNamesAndTagsAreRefused) {
    // Sixteen characters, twice the same eight. The server's answer says the name is free, so the
    // refusal shown comes from its length.
    confirm("panel_input_name", "苔藓守望者的联盟苔藓守望者的联盟");
    answerName(false);
    EXPECT_EQ(textOf("lab_name_notice"), textOf("@tip_errdefine_2203"));
    confirm("panel_input_sign", "MWD");
    answerSign(true);
    EXPECT_EQ(textOf("lab_sign_notice"), textOf("@alliance_tag_repeat"));
    // With neither field accepted the button must send nothing.
    EXPECT_EQ(createsSent(), 0u);
    EXPECT_TRUE(untidyLabels().empty());
}

}  // namespace
}  // namespace lantern
