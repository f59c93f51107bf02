/*
 * Checks the mailbox and its screens against messages written in the test, with no server behind
 * them. The fixture delivers four mails and opens the mailbox; from there a test taps, looks at
 * the requests that were sent and feeds in the reply itself. This makes the time between request
 * and reply visible, so the tests can tell what changes at the tap from what waits for the server.
 */
#include "app/controllers/mail/MailScreens.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/mail/mailIcon.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/PictureCache.h"
#include "engine/Sprite.h"
#include "protocol/globalcmd/Mail.h"
#include "protocol/globalcmd/Notity.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int Me = 7;
// The message texts below spell this number out as 1000042, so a change here has to be made there
// too.
constexpr int Lord = 1'000'042;

/// The mailbox with a notice that brings gold, two reports and a lord's letter, of which all but one report
/// are unread.
class MailboxScreenTest : public ScreenTest {
protected:
    // The mailType decides the tab: 3 goes under the notices, 2 under the reports, 1 under the
    // letters. A mailStatus of 0 is unread, and mail 2 is the one that has been read.
    MailboxScreenTest() {
        sharedMgr<PlayerMgr>().SetPayerid(Me);
        sharedMgr<MailMgr>();
        receiveText(STC_NOTICE_NEW_MAIL, R"(
            mail {mailID: 1 mailType: 3 messageType: 2 mailStatus: 0 title: "Supplies" content: "For you."
                  attachmentStatus: 1 item {key: 342 value: 2500}}
            mail {mailID: 2 mailType: 2 messageType: 4 mailStatus: 1}
            mail {mailID: 3 mailType: 2 messageType: 4 mailStatus: 0}
            mail {mailID: 4 mailType: 1 messageType: 1 mailStatus: 0 sender: 1000042 title: "Greetings"
                  content: "Well met."})");
        openScreen(MailRoute{});
        play(1);
    }

    // Turns each sent body into one line of text, so that a request can be compared whole, and a
    // field too many fails the test as well.
    std::vector<std::string> sentText(const auto& command) {
        std::vector<std::string> texts;
        for (const auto& body : sent(command))
            texts.push_back(body.ShortDebugString());
        return texts;
    }
};

TEST_F(MailboxScreenTest, ItOpensOnTheReportsAndCountsWhatIsUnreadInEachTab) {
    EXPECT_TRUE(shows("mail_3"));
    EXPECT_TRUE(shows("mail_2"));
    EXPECT_FALSE(shows("mail_1"));
    EXPECT_EQ(textOf("panel_tabs/btn_1/badge"), "1");
    // Mail 3 is the one unread report of two, and the notice and the letter are single and unread,
    // so 1 is right for any tab.
    EXPECT_EQ(textOf("panel_tabs/btn_3/badge"), "1");
    shot("mailbox");

    tap("@btn_title_message");
    EXPECT_TRUE(shows("mail_4"));
    EXPECT_FALSE(shows("mail_3"));
}

/// A row is headed by what its mail is about, a report as a notice or a letter, and no kind of mail goes
/// without a picture of its own.
TEST_F(MailboxScreenTest, EveryKindOfMailHeadsItsRowWithItsPicture) {
    // The row must be in the open tab, since the result of the first find is used unchecked; hence
    // the taps between the calls. A row without a picture gives an empty name, which fails the
    // comparison.
    const auto iconOf = [](const std::string& row) {
        const auto* icon = currentScene().find(row)->find<Sprite>("img_kind");
        return icon ? icon->image() : "";
    };
    EXPECT_EQ(iconOf("mail_3"), "mail_scout.png");
    tap("@btn_tittle_notity");
    EXPECT_EQ(iconOf("mail_1"), "mail_notice.png");
    tap("@btn_title_message");
    EXPECT_EQ(iconOf("mail_4"), "mail_letter.png");

    // Goes through the values from 0 to MAIL_VERSION; a kind added after that one is not covered
    // until the bound is moved.
    for (int type = 0; type <= static_cast<int>(MessageType::MAIL_VERSION); ++type)
        EXPECT_TRUE(engine().pictures().hasPicture(mailIcon(MessageType{type}))) << type;
}

TEST_F(MailboxScreenTest, ARefusedPageStillShowsThePagesThatCameBeforeIt) {
    sharedMgr<MailMgr>().ReqMailList(10, 1);
    tutorial::MailList page;
    page.set_size(10);
    // Ids 11 to 20 make a full page of the 10 asked for and keep clear of the fixture's 1 to 4.
    for (MailID id = 11; id <= 20; ++id)
        *page.add_mail() = fromText<tutorial::Mail>(fmt::format("mailID: {} mailType: 2 messageType: 4", id));
    receive(STC_MAIL_GET_MAIL_LIST_BACK, page);
    // The second reply carries an error and no mails; it must not keep the first page from being
    // shown.
    receiveText(STC_MAIL_GET_MAIL_LIST_BACK, "err: 5");
    play(0.5);
    EXPECT_TRUE(shows("mail_20"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
}

/// Each line at the font's own size: a shrunk text would be lower than its lines.
TEST_F(MailboxScreenTest, ALongNoticeGrowsItsBlockRatherThanShrinkingItsText) {
    std::string longText;
    for (int sentence = 0; sentence < 12; ++sentence)
        longText += "The kingdom's roads are open again after the long winter. ";
    // The raw string is closed and opened again around the long text, which may hold an apostrophe
    // but no double quote, as that would end the content early.
    receiveText(
        STC_NOTICE_NEW_MAIL,
        R"(mail {mailID: 9 mailType: 3 messageType: 2 title: "News" content: ")" + longText + R"("})");
    play(0.5);
    tap("@btn_tittle_notity");
    tap("mail_9/btn_click");
    play(0.5);
    const Label* content = navigation().topViewController()->find<Label>("lab_content");
    ASSERT_NE(content, nullptr);
    EXPECT_GT(content->lineCount(), 10);
    // At a line height of 1.25, 12 lines of size 20 would be 300 high. Shrunk letters would fall
    // short of this by more than the 1 allowed.
    EXPECT_NEAR(content->textSize().height, content->lineCount() * 1.25 * content->style().fontSize, 1);
    EXPECT_FALSE(content->overflows());
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("long_notice");
}

TEST_F(MailboxScreenTest, ANoticeIsMarkedReadOnOpeningAndItsGoldIsClaimedThenItIsDeleted) {
    tap("@btn_tittle_notity");
    tap("mail_1/btn_click");
    // The whole list is compared, so opening the notice must send exactly one request, and for
    // this mail alone.
    EXPECT_EQ(sentText(CTS_MAIL_MAKE_MAIL_AS_READ),
              std::vector<std::string>{"playerID: 7 mail { mailID: 1 }"});
    EXPECT_TRUE(shows("@mail_attachment"));
    EXPECT_TRUE(shows("\"2,500\"")) << "an attachment's count reads grouped";
    shot("notice");

    tap("@btn_get_attachment");
    EXPECT_THAT(sent(CTS_MAIL_GET_ITEM_MAIL), SizeIs(1));
    // The delete button is tapped only after this reply, which is what ends the claim.
    receiveText(STC_MAIL_GET_ITEM_MAIL_BACK, "mailID: 1");
    play(0.5);
    tap("@btn_delete_mail");
    EXPECT_THAT(sent(CTS_MAIL_DEL_MAIL), SizeIs(1));
    // The deletion has not been answered, so the row must still be there.
    EXPECT_TRUE(shows("mail_1"));
}

TEST_F(MailboxScreenTest, PickedMailsAreDeletedTogetherOnceTheServerSaysSo) {
    tap("mail_2/btn_check");
    tap("mail_3/btn_check");
    EXPECT_TRUE(shows("\"Delete (2)\""));
    shot("picked");
    // A second tap takes the mark off again, so the request must name mail 2 alone.
    tap("mail_3/btn_check");
    tap("btn_delete");
    EXPECT_EQ(sentText(CTS_MAIL_DEL_MAIL).back(), "playerID: 7 mail { mailID: 2 }");
    EXPECT_TRUE(shows("mail_2"));

    receiveText(STC_MAIL_DEL_MAIL_BACK, "mail {mailID: 2}");
    play(0.5);
    EXPECT_FALSE(shows("mail_2"));
    // The deleted mail was the last one marked, and with nothing marked the button goes too.
    EXPECT_FALSE(shows("btn_delete"));
}

TEST_F(MailboxScreenTest, ALettersReplyGoesToItsSender) {
    tap("@btn_title_message");
    tap("mail_4/btn_click");
    EXPECT_TRUE(shows("\"Well met.\""));
    shot("letter");
    tap("btn_reply");
    EXPECT_TRUE(shows("txt_content"));
    // No record of the sender has been received in this test, so the receiver is looked for by
    // number.
    EXPECT_TRUE(shows(fmt::format("~\"{}\"", Lord)));
    shot("compose");
}

/// A letter to the whole alliance names each receiver once the player's record has come.
TEST_F(MailboxScreenTest, AReceiverWhoseRecordComesLaterIsNamedThen) {
    sharedMgr<OtherMgr>();
    receiveText(STC_NOTITY_PLAYERDATA, "listData {playerID: 1000042 playerName: 'Rowan'}");
    // The lord is given twice on purpose: the line keeps the order and the repetition, and shows
    // the bare number for the player whose record has not come.
    openScreen(MailSendRoute{.receivers = {Lord, 1'000'043, Lord}});
    play(1);
    EXPECT_THAT(textOf("lab_receive"), testing::HasSubstr("Rowan，1000043，Rowan"));

    // The screen is already open, so the name has to replace the number in its place.
    receiveText(STC_NOTITY_PLAYERDATA, "listData {playerID: 1000043 playerName: 'Fernbrook'}");
    play(0.5);
    EXPECT_THAT(textOf("lab_receive"), testing::HasSubstr("Rowan，Fernbrook，Rowan"));
    shot("compose_named");
}

}  // namespace
}  // namespace lantern
