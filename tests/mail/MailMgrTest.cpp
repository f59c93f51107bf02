/*
 * Feeds the mail manager scripted server answers and checks its lists, its unread counts, the
 * requests it sends and the events it announces. No server runs here, so each answer, refusals
 * included, is written out by the test. Requests change nothing by themselves: the state moves
 * when an answer arrives, and the events recorded from the start of each test show how.
 */
#include "app/models/mail/MailMgr.h"

#include "app/constant/ErrDefine.h"
#include "app/logic/mail/MailLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "protocol/globalcmd/Mail.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum MailType;
using enum OperateType;

class MailMgrTest : public ScriptedTest {
protected:
    // Requests carry this ID, and an answer naming another player is ignored.
    MailMgrTest() { sharedMgr<PlayerMgr>().SetPayerid(7); }

    // Sends a page whose stated size equals the number of its mails, with consecutive IDs from
    // `first`. Type 3 puts them all into the notice tab.
    void receivePage(MailID first, int count) {
        tutorial::MailList page;
        page.set_size(count);
        for (MailID id = first; id < first + count; ++id)
            *page.add_mail() = fromText<tutorial::Mail>(fmt::format("mailID: {} mailType: 3", id));
        receive(STC_MAIL_GET_MAIL_LIST_BACK, page);
    }

    // The IDs of a tab in the order in which it lists them; the tests expect the newest first.
    static std::vector<MailID> tab(MailType type) {
        std::vector<MailID> ids;
        for (const MailItem* mail : MailLogic::GetMailList(type))
            ids.push_back(mail->mailID());
        return ids;
    }

    MailMgr& mailbox = sharedMgr<MailMgr>();
    // A reference, so that it goes on showing new events; it is initialised from mailbox, which
    // must therefore be declared before it.
    const std::vector<MailEvent>& events = record<MailEvent>(mailbox);
};

TEST_F(MailMgrTest, FullPagesAskForTheNextAndOnlyTheEndIsAnnounced) {
    // Pages of 2, from mail 1. The page that follows holds 2 and is thus full, which leads to
    // another request and no event.
    mailbox.ReqMailList(2, 1);
    receivePage(1, 2);
    EXPECT_THAT(events, IsEmpty());
    // A refused page ends the loading with what came before it.
    receiveText(STC_MAIL_GET_MAIL_LIST_BACK, "err: 5 size: 2 mail {mailID: 9 mailType: 3}");
    EXPECT_THAT(events, ElementsAre(FieldsAre(REFRESHLIST, ALL_MAIL, std::nullopt)));
    EXPECT_THAT(tab(NOTICE_MAIL), ElementsAre(2, 1));
    // The first request and the one after the full page; the refused page led to no third, and its
    // mail 9 is not listed.
    ASSERT_EQ(sent(CTS_MAIL_GET_MAIL_LIST).size(), 2);

    mailbox.ReqMailList();
    // Called without arguments, loading resumes behind mail 2, still in pages of 2.
    EXPECT_EQ(sent(CTS_MAIL_GET_MAIL_LIST).back().ShortDebugString(),
              R"(playerID: 7 start: 3 size: 2 type: 0 version: "3.0.75")");
    receivePage(3, 2);
    // One mail is fewer than the 2 asked for, so this page is the last. Its type 0 belongs to no
    // tab and the mail is not kept.
    receiveText(STC_MAIL_GET_MAIL_LIST_BACK, "size: 1 mail {mailID: 5 mailType: 0}");
    EXPECT_THAT(events, ElementsAre(FieldsAre(REFRESHLIST, ALL_MAIL, std::nullopt),
                                    FieldsAre(REFRESHLIST, ALL_MAIL, std::nullopt)));
    EXPECT_THAT(tab(NOTICE_MAIL), ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(mailbox.GetMailItem(5), nullptr);

    mailbox.Refresh();
    EXPECT_THAT(tab(NOTICE_MAIL), IsEmpty());
}

TEST_F(MailMgrTest, TheUnreadCountFollowsWhatTheServerConfirms) {
    // One personal mail, two battle mails and two whose types, 0 and 9, no tab lists.
    receiveText(STC_NOTICE_NEW_MAIL, R"(mail {mailID: 1 mailType: 1} mail {mailID: 2 mailType: 2}
        mail {mailID: 3 mailType: 2} mail {mailID: 4 mailType: 0} mail {mailID: 5 mailType: 9})");
    EXPECT_THAT(events.at(1), FieldsAre(ADD, BATTLE_MAIL, 2));
    EXPECT_EQ(MailLogic::GetNewSize(BATTLE_MAIL), 2);

    // Mail 8 is unknown to the manager but is asked for all the same.
    mailbox.MakeReadMail({2, 8});
    EXPECT_EQ(sent(CTS_MAIL_MAKE_MAIL_AS_READ).at(0).ShortDebugString(),
              "playerID: 7 mail { mailID: 2 } mail { mailID: 8 }");
    // Three answers that must change nothing: one for another player, a refused reading and a
    // refused deletion.
    receiveText(STC_MAIL_MAKE_MAIL_AS_READ_BACK, "playerID: 8 mail {mailID: 2}");
    receiveText(STC_MAIL_MAKE_MAIL_AS_READ_BACK, "playerID: 7 err: 5 mail {mailID: 2}");
    receiveText(STC_MAIL_DEL_MAIL_BACK, "err: 5 mail {mailID: 1}");
    EXPECT_EQ(MailLogic::GetNewSize(ALL_MAIL), 3) << "no tab lists mails 4 and 5";

    // Just mail 2 is announced as changed; the unknown 8 passes without an event, here and in the
    // deletion below.
    receiveText(STC_MAIL_MAKE_MAIL_AS_READ_BACK, "playerID: 7 mail {mailID: 2} mail {mailID: 8}");
    EXPECT_THAT(events.back(), FieldsAre(CHANGE, BATTLE_MAIL, 2));
    receiveText(STC_MAIL_DEL_ALL_MAIL_BACK, "mail {mailID: 1} mail {mailID: 8}");
    EXPECT_THAT(events.back(), FieldsAre(REMOVE, PERSON_MAIL, 1));
    // Five arrivals, one change and one removal make seven.
    EXPECT_EQ(events.size(), 7);
    // Of the three listed mails, 2 has been read and 1 deleted, which leaves 3.
    EXPECT_EQ(MailLogic::GetNewSize(ALL_MAIL), 1);

    receiveText(STC_MAIL_GET_NEW_MAIL_SIZE_BACK, "size: 4");
    // The size told by the server is kept apart from the count taken over the listed mails, which
    // is 1 at this point.
    EXPECT_EQ(mailbox.newsize(), 4);
    // Five mails came in one message and made one sound.
    EXPECT_THAT(screen.sounds, ElementsAre("mail"));
}

TEST_F(MailMgrTest, ASentMailIsConfirmedAndARefusedOneShowsWhy) {
    mailbox.SendMail({"Hi", "Peace?", {8, 9}});
    EXPECT_EQ(
        sent(CTS_MAIL_SEND_MAIL).at(0).ShortDebugString(),
        R"(mailType: 1 messageType: 1 title: "Hi" content: "Peace?" sender: 7 receiver: 8 receiver: 9)");
    // An answer without an error is the confirmation; the next one carries an error and must show
    // a different tip.
    receive(STC_MAIL_SEND_MAIL_BACK);
    receiveText(STC_MAIL_SEND_MAIL_BACK, fmt::format("err: {}", int{Err_Player_Not_Found}));
    ASSERT_EQ(screen.tips.size(), 2);
    EXPECT_EQ(screen.tips[0].content, "Your mail has been sent.");
    EXPECT_NE(screen.tips[1].content, screen.tips[0].content);
}

TEST_F(MailMgrTest, CollectingFreesTheBlockerEitherWay) {
    receiveText(STC_NOTICE_NEW_MAIL, "mail {mailID: 1 mailType: 3 attachmentStatus: 1}");
    // The refusal goes first, on the same mail: it leaves the attachment unclaimed, so the success
    // after it still has something to change.
    for (const auto& [err, status] :
         {std::pair<int, AttachmentStatus>{Err_Item_Bag, AttachmentStatus::UNPROCESSOR},
          {Err_None, AttachmentStatus::PROCESSOR}}) {
        // Set by hand, as no request is sent that would raise the blocker.
        screen.waiting = true;
        receiveText(STC_MAIL_GET_ITEM_MAIL_BACK, fmt::format("mailID: 1 err: {}", err));
        EXPECT_EQ(mailbox.GetMailItem(1)->attachmentStatus(), status);
        EXPECT_FALSE(screen.waiting);
        // One tip in both rounds: the refusal shows it and the success adds none.
        EXPECT_EQ(screen.tips.size(), 1);
    }
    EXPECT_THAT(events.back(), FieldsAre(CHANGE, NOTICE_MAIL, 1));
}

}  // namespace
}  // namespace lantern
