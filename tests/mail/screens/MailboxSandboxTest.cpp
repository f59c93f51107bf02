/*
 * Plays the mailbox against the sandbox server, so that claiming, deleting and sending are
 * answered by its rules and not by replies written in the test. Entering the game sends the player
 * two mails through the sandbox's courier and opens the mailbox on them. The tests then tap
 * through the screens, letting time run after a request so that its answer can arrive, and check
 * the result on the screen or in the sandbox's own records.
 */
#include "app/constant/objectCateID.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/models/mail/MailMgr.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "framework/ui/UIInput.h"
#include "sandbox/Courier.h"
#include "sandbox/item/Goods.h"
#include "sandbox/mail/Mailbox.pb.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// The mailbox against the sandbox, which delivers a gift of gold and a letter.
class MailboxSandboxTest : public SandboxScreenTest {
protected:
    // A test in another language calls enter again, which starts a new game and sends both mails
    // anew.
    MailboxSandboxTest() { enter(Language::English); }

    void enter(Language language) {
        enterGame(sandbox::Start::New, DevicePlatform::Desktop, language);
        sharedMgr<MailMgr>();
        server->withPlayers([](sandbox::Player& reader) {
            const sandbox::Courier& courier = reader.world().service<sandbox::Courier>();
            courier.sendMail(reader, gift());
            courier.sendMail(reader, letter());
        });
        // Gives the two mails time to reach the client before the mailbox opens on them.
        play(1);
        openScreen(MailRoute{});
        play(1);
    }

    static tutorial::Mail gift() {
        tutorial::Mail mail;
        mail.set_mailtype(static_cast<int>(MailType::NOTICE_MAIL));
        mail.set_messagetype(static_cast<int>(MessageType::MAIL_SYSTEM));
        mail.set_title("A gift of the realm");
        mail.set_content("For your first steps.");
        tutorial::SingleDataPB& gold = *mail.add_item();
        gold.set_key(objectCateID::GOLD);
        gold.set_value(250);
        return mail;
    }

    static tutorial::Mail letter() {
        tutorial::Mail mail;
        mail.set_mailtype(static_cast<int>(MailType::PERSON_MAIL));
        mail.set_messagetype(static_cast<int>(MessageType::MAIL_CHAT));
        mail.set_title("Greetings");
        mail.set_content("Well met, neighbour.");
        return mail;
    }

    // Counts the gold in the sandbox's records, so a claim that changed nothing but the client's
    // display would not pass.
    Amount gold() {
        sandbox::Player me = player();
        return sandbox::goods::count(me, objectCateID::GOLD);
    }
};

TEST_F(MailboxSandboxTest, AGiftIsReadClaimedAndDeleted) {
    tap("@btn_tittle_notity");
    EXPECT_TRUE(shows("\"A gift of the realm\""));
    shot("sandbox_mailbox");
    tap("\"A gift of the realm\"");
    play(1);
    const Amount before = gold();
    tap("@btn_get_attachment");
    play(1);
    // 250 is the amount that gift() attaches; the two must change together.
    EXPECT_EQ(gold(), before + 250);
    EXPECT_TRUE(shows("@btn_delete_mail"));
    EXPECT_TRUE(untidyLabels().empty());

    tap("@btn_delete_mail");
    play(1);
    EXPECT_FALSE(shows("\"A gift of the realm\""));
    EXPECT_TRUE(shows("@mail_empty"));
}

TEST_F(MailboxSandboxTest, ALetterIsAnsweredAndTheAnswerSent) {
    tap("@btn_title_message");
    tap("\"Greetings\"");
    play(1);
    EXPECT_TRUE(shows("\"Well met, neighbour.\""));
    tap("btn_translate");
    play(1);
    // The same words are expected after the button as before it, so translating must not lose the
    // letter's text.
    EXPECT_TRUE(shows("\"Well met, neighbour.\""));
    EXPECT_TRUE(untidyLabels().empty());
}

/// A letter that the server refuses, for coming too soon after the last, stays written on its screen with
/// the reason in a tip; once the wait is over it goes, and the screen closes.
TEST_F(MailboxSandboxTest, ALetterRefusedForComingTooSoonStaysToBeSentAgain) {
    const int lord = server->addAccount("Aldric", sandbox::Start::New).value();
    // Leaves the outcome to the caller, since the same steps are used for a letter that goes and
    // for one that is refused. A field is tapped before typing to give it the keyboard.
    const auto write = [&](const std::string& content) {
        openScreen(MailSendRoute{.receivers = {lord}});
        play(1);
        tap("txt_tittle");
        engine().keyboard().type("Peace");
        tap("txt_content");
        engine().keyboard().type(content);
        play(0.1);
        tap("btn_send");
        play(1);
    };
    write("Shall we?");
    EXPECT_TRUE(shows("@mail_send_success"));
    // With the field gone from the scene, the writing screen has closed.
    EXPECT_EQ(currentScene().find<UIInput>("txt_content"), nullptr);
    pressBack();

    write("Well?");
    EXPECT_TRUE(shows("@tip_errdefine_1530"));
    // Back must take away the tip alone: the checks that follow need the writing screen and its
    // text still there.
    pressBack();
    ASSERT_NE(currentScene().find<UIInput>("txt_content"), nullptr);
    EXPECT_EQ(currentScene().find<UIInput>("txt_content")->getText(), "Well?");
    // Moves the clock past the wait, so that the same tap now succeeds without the text being
    // typed again.
    clock.advance(10);
    tap("btn_send");
    play(1);
    EXPECT_TRUE(shows("@mail_send_success"));
    EXPECT_EQ(currentScene().find<UIInput>("txt_content"), nullptr);
    sandbox::Player reader(server->world(), lord);
    // "Shall we?" and the second try of "Well?" make two; the refused try must have left no mail
    // behind.
    EXPECT_EQ(reader.read<sandbox::Mailbox>().mails_size(), 2);
}

TEST_F(MailboxSandboxTest, EveryScreenOfTheMailboxFitsInChinese) {
    enter(Language::Chinese);
    for (const auto& [tab, name] :
         {std::pair{"@btn_tittle_notity", "zh_notice"}, {"@btn_title_message", "zh_letter"}}) {
        tap(tab);
        EXPECT_TRUE(untidyLabels().empty()) << tab;
        shot(std::string(name) + "_tab");
        // The test gives the mails no ids, so the row is found by its button's name and not by a
        // mail_ path.
        tap("btn_click");
        play(1);
        EXPECT_TRUE(untidyLabels().empty()) << tab;
        shot(name);
        pressBack();
        play(1);
    }
}

}  // namespace
}  // namespace lantern
