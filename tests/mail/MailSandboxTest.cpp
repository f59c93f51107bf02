/*
 * Runs the mail system from end to end, with the client's manager on one side and the sandbox
 * server's mailboxes on the other. Mails enter a box by the courier, by a letter that another
 * account sends, or by writing the saved state directly when a test needs a box of a certain
 * shape. settle() carries requests and answers across, and the clock moves only when a test
 * advances it, which the limits on letters depend on. Checks are made on both ends: the client's
 * tabs and events, and the box as the server keeps it.
 */
#include <filesystem>
#include <map>

#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/logic/mail/MailLogic.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "protocol/globalcmd/Mail.h"
#include "sandbox/Courier.h"
#include "sandbox/Database.h"
#include "sandbox/Refusal.h"
#include "sandbox/item/Goods.h"
#include "sandbox/mail/Mailbox.pb.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using MailSandboxTest = SandboxTest;

TEST_F(MailSandboxTest, TheSavedMailboxArrivesWholePageByPage) {
    enterGame();
    EXPECT_TRUE(isPlayerID(player().id()));
    // Written straight into the saved state and not delivered, so the client learns of these mails
    // only by asking for the list.
    server->withPlayers([](sandbox::Player& reader) {
        for (MailID id = 1; id <= 20; ++id) {
            tutorial::Mail& mail = *reader.state<sandbox::Mailbox>().add_mails();
            mail.set_mailid(id);
            mail.set_mailtype(static_cast<int>(MailType::NOTICE_MAIL));
        }
    });

    const auto& events = record<MailEvent>(sharedMgr<MailMgr>());
    sharedMgr<MailMgr>().ReqMailList(MailMgr::PageSize, MailMgr::FirstMail);
    settle();
    // However many pages the 20 mails took, the end of the loading is announced once.
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(MailLogic::GetNewSize(MailType::ALL_MAIL), 20);
}

// A notice with gold attached. It carries no ID; the box gives one on delivery.
tutorial::Mail reward(Amount gold) {
    tutorial::Mail mail;
    mail.set_mailtype(static_cast<int>(MailType::NOTICE_MAIL));
    mail.set_messagetype(static_cast<int>(MessageType::MAIL_ITEM));
    mail.set_title("A gift");
    tutorial::SingleDataPB& item = *mail.add_item();
    item.set_key(objectCateID::GOLD);
    item.set_value(gold);
    return mail;
}

TEST_F(MailSandboxTest, ADeliveredMailArrivesAtOnceAndItsGoodsAreClaimedOnce) {
    enterGame();
    MailMgr& mails = sharedMgr<MailMgr>();
    // The list is loaded before recording begins, so the events below are those of the two
    // deliveries.
    mails.ReqMailList(MailMgr::PageSize, MailMgr::FirstMail);
    settle();
    sandbox::Player me = player();
    // The player may own gold already, so the claim is measured against this amount.
    const Amount gold = sandbox::goods::count(me, objectCateID::GOLD);
    const auto& events = record<MailEvent>(mails);
    server->withPlayers([](sandbox::Player& reader) {
        reader.world().service<sandbox::Courier>().sendMail(reader, reward(40));
        reader.world().service<sandbox::Courier>().sendMail(reader, reward(2));
    });
    settle();
    // An ASSERT, because front() and back() need events to refer to.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(MailLogic::GetNewSize(MailType::NOTICE_MAIL), 2);
    const MailID first = *events.front().mailID;
    const MailID second = *events.back().mailID;
    EXPECT_GT(second, first);

    mails.MakeReadMail({first});
    mails.GetItemMail(first);
    // Both claims leave before any answer is back, so it is the server that has to tell the second
    // from the first.
    mails.GetItemMail(first);
    settle();
    EXPECT_EQ(MailLogic::GetNewSize(MailType::NOTICE_MAIL), 1);
    // The gold has grown by 40 and not by 80.
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD), gold + 40);
    EXPECT_EQ(screen.tips.size(), 1U);

    // Emptying the tab keeps the mail whose gold waits.
    mails.DeleteAllMail(MailType::NOTICE_MAIL);
    settle();
    // The first mail was read and its gold taken, so it goes; the second still holds its 2 gold.
    EXPECT_EQ(mails.GetMailItem(first), nullptr);
    EXPECT_NE(mails.GetMailItem(second), nullptr);
}

TEST_F(MailSandboxTest, AMailRefusedAmongThePollsEventsLeavesAFullBoxAsTheKeptOnesLeftIt) {
    enterGame();
    const auto notice = [](const std::string& title) {
        tutorial::Mail mail;
        mail.set_messagetype(static_cast<int>(MessageType::MAIL_SYSTEM));
        mail.set_title(title);
        return mail;
    };
    // A gift that waits at the front, so that room is made behind it.
    server->withPlayers([&](sandbox::Player& reader) {
        const auto& courier = reader.world().service<sandbox::Courier>();
        courier.sendMail(reader, reward(5));
        // Counting from 1, this sends 299 notices, which with the gift make 300, the number the
        // box is later found to hold.
        for (int count = 1; count < 300; ++count)
            courier.sendMail(reader, notice("old"));
    });
    // Each event sends the player a mail; the second sends two and is refused.
    std::string afterFirst;
    std::string beforeLast;
    // x of the event is the player and y the turn. The box is copied after the first turn's mail
    // and again before the third's, so that the two copies enclose the refused second turn.
    server->onEvent<tutorial::PointPB>([&](sandbox::World& world, const tutorial::PointPB& event) {
        sandbox::Player reader(world, event.x());
        const auto& courier = world.service<sandbox::Courier>();
        if (event.y() == 3) beforeLast = reader.read<sandbox::Mailbox>().SerializeAsString();
        courier.sendMail(reader, notice("event " + std::to_string(event.y())));
        if (event.y() == 1) afterFirst = reader.read<sandbox::Mailbox>().SerializeAsString();
        if (event.y() != 2) return;
        courier.sendMail(reader, notice("refused"));
        // The refusal comes after two mails were sent in the same event, so both of them, and the
        // room made for them, have to be undone.
        sandbox::require(false, Err_Bad_Request);
    });
    const int readerID = player().id();
    server->run([&] {
        for (int turn = 1; turn <= 3; ++turn) {
            tutorial::PointPB event;
            event.set_x(readerID);
            event.set_y(turn);
            // All three are due at the same second and run in the order of scheduling, within the
            // one poll below.
            server->world().schedule(server->world().now() + 1, event);
        }
    });

    clock.advance(1);
    server->poll();
    EXPECT_EQ(log.takeProblems().size(), 1U);
    // Byte for byte the same box: the second event has left no trace in it.
    EXPECT_EQ(beforeLast, afterFirst);
    // The sweep wrote the box from what each delivery changed: the file holds what encoding it whole gives.
    server->save();
    const Path copied = home.path() / "copied";
    std::filesystem::create_directories(copied);
    // The database is read from a copy, apart from the running server. Its write-ahead log may
    // hold commits that the main file does not have yet, so it is copied too where it exists.
    for (const char* name : {"sandbox.db", "sandbox.db-wal"})
        if (std::filesystem::exists(home.path() / name))
            std::filesystem::copy_file(home.path() / name, copied / name);
    const std::string saved =
        sandbox::Database(copied / "sandbox.db").load(readerID, "lantern.sandbox.Mailbox");
    server->withPlayers([&](sandbox::Player& reader) {
        // The stored bytes equal a fresh encoding of the whole box, although it was saved after a
        // series of partial changes.
        EXPECT_EQ(saved, reader.read<sandbox::Mailbox>().SerializeAsString());
    });
    enterGame();
    server->withPlayers([](sandbox::Player& reader) {
        const sandbox::Mailbox& box = reader.read<sandbox::Mailbox>();
        // Still 300: the two mails that were kept pushed out two old notices, while the gift at
        // the front stayed.
        ASSERT_EQ(box.mails_size(), 300);
        EXPECT_EQ(box.mails(0).title(), "A gift");
        EXPECT_EQ(box.mails(298).title(), "event 1");
        EXPECT_EQ(box.mails(299).title(), "event 3");
        // The IDs have no gap, so the refused mails used none up.
        EXPECT_EQ(box.mails(299).mailid(), box.mails(298).mailid() + 1);
        EXPECT_EQ(box.lastmailid(), box.mails(299).mailid());
    });
}

TEST_F(MailSandboxTest, APlayerWritesToAnotherAccountWhoReadsItLater) {
    enterGame();
    const int lord = server->addAccount("Aldric", sandbox::Start::New).value();
    sharedMgr<MailMgr>().SendMail({.title = "Peace", .content = "Shall we?", .receivers = {lord}});
    // The next ID, which this test has given no account. This letter gets its tip as well, which
    // makes two.
    sharedMgr<MailMgr>().SendMail({.title = "Peace", .content = "Shall we?", .receivers = {lord + 1}});
    settle();
    EXPECT_EQ(screen.tips.size(), 2U);

    // The receiver is read on the server directly, since the client plays another account.
    sandbox::Player reader(server->world(), lord);
    const auto& saved = reader.state<sandbox::Mailbox>().mails();
    ASSERT_EQ(saved.size(), 1);
    // The sender is the account that wrote the letter.
    EXPECT_EQ(saved[0].sender(), player().id());
    EXPECT_EQ(saved[0].content(), "Shall we?");

    tutorial::Mail reply;
    reply.set_title("Re: Peace");
    reply.set_content("Gladly.");
    reply.add_receiver(player().id());
    // The other account acts without a client; nullopt means that the server accepted the message.
    EXPECT_EQ(server->act(lord, makeMessage(CTS_MAIL_SEND_MAIL, reply)), std::nullopt);
    reply.clear_receiver();
    // The same letter with no receiver is refused as a bad request, though it also follows the
    // last one at once.
    EXPECT_EQ(server->act(lord, makeMessage(CTS_MAIL_SEND_MAIL, reply)), Err_Bad_Request);
    settle();
    EXPECT_EQ(MailLogic::GetNewSize(MailType::PERSON_MAIL), 1);
}

// The sender, the type and the tab are left unset, and a receiver may occur more than once.
tutorial::Mail letter(const std::string& title, const std::string& content, std::vector<int> receivers) {
    tutorial::Mail mail;
    mail.set_title(title);
    mail.set_content(content);
    for (const int receiver : receivers)
        mail.add_receiver(receiver);
    return mail;
}

/// What a reader's box holds of each tab.
std::map<MailType, int> tabsOf(const sandbox::Mailbox& box) {
    // A tab without mails gets no entry, so comparing the whole map also shows that no other tab
    // holds anything.
    std::map<MailType, int> tabs;
    for (const tutorial::Mail& mail : box.mails())
        ++tabs[MailType{mail.mailtype()}];
    return tabs;
}

/// A raw client floods the player with letters, each naming the player fifty times: most are refused as
/// too soon or too many, and a box whose letters are full refuses more, so that the battle reports, the
/// notices and a friend's letter all stay, and the player reads them.
TEST_F(MailSandboxTest, ALetterFloodIsRefusedAndPushesOutNoneOfTheReceiversMail) {
    enterGame();
    const int me = player().id();
    const int flooder = server->addAccount("Mordred", sandbox::Start::New).value();
    const int friendly = server->addAccount("Aldric", sandbox::Start::New).value();
    server->withPlayers([](sandbox::Player& reader) {
        const auto& courier = reader.world().service<sandbox::Courier>();
        // 14 reports and, below, 23 gifts: the mails that the flood must not push out.
        for (int count = 0; count < 14; ++count) {
            tutorial::Mail report;
            report.set_messagetype(static_cast<int>(MessageType::MAIL_BATTLE_RESULT));
            report.set_title("Battle " + std::to_string(count));
            courier.sendMail(reader, report);
        }
        for (int count = 0; count < 23; ++count)
            courier.sendMail(reader, reward(count + 1));
    });
    // The friend's letter is in the box before the flood starts.
    ASSERT_EQ(server->act(friendly, makeMessage(CTS_MAIL_SEND_MAIL, letter("Peace", "Shall we?", {me}))),
              std::nullopt);

    const std::vector<int> fifty(50, me);
    std::map<int, int> refusals;
    for (int count = 0; count < 400; ++count) {
        const auto code =
            server->act(flooder, makeMessage(CTS_MAIL_SEND_MAIL, letter("Spam", "Spam", fifty)));
        // An accepted letter has no code and is counted under Err_None.
        ++refusals[code.value_or(Err_None)];
        // The clock moves 10 seconds after every fortieth try, starting with the first, and 1
        // second after the others. Forty tries thus take 49 seconds, and all 400 take 490.
        clock.advance(count % 40 == 0 ? 10 : 1);
    }
    // Accepted and refused letters add up to the 400 tries, so no other code was given.
    EXPECT_EQ(refusals[Err_None], 30);
    EXPECT_EQ(refusals[Err_Too_Often], 370);

    // Others fill the rest of the letters' room; the next is refused, and the box keeps all it had.
    server->withPlayers([&](sandbox::Player& reader) {
        // Other accounts may be passed in here too, and their boxes are to stay as they are.
        if (reader.id() != me) return;
        // Fills up from whatever size the flood has left, to 14 reports, 23 gifts and 100 letters,
        // 137 in all. The mails are added to the state directly, so no limit on senders applies,
        // and they need their tab set by hand.
        for (int count = reader.read<sandbox::Mailbox>().mails_size(); count < 14 + 23 + 100; ++count) {
            tutorial::Mail filler = letter("Hello", "Hello", {});
            filler.set_messagetype(static_cast<int>(MessageType::MAIL_CHAT));
            filler.set_mailtype(static_cast<int>(MailType::PERSON_MAIL));
            *reader.state<sandbox::Mailbox>().add_mails() = filler;
        }
    });
    // An hour on, the pace of the flooder is no longer the reason: the answer is about the full
    // box and not Err_Too_Often.
    clock.advance(3600);
    EXPECT_EQ(server->act(flooder, makeMessage(CTS_MAIL_SEND_MAIL, letter("Spam", "Spam", {me}))),
              Err_Mailbox_Full);

    sandbox::Player reader(server->world(), me);
    const sandbox::Mailbox& box = reader.read<sandbox::Mailbox>();
    EXPECT_EQ(tabsOf(box),
              (std::map<MailType, int>{
                  {MailType::PERSON_MAIL, 100}, {MailType::BATTLE_MAIL, 14}, {MailType::NOTICE_MAIL, 23}}));
    // The friend's letter is still among the 100, and it is there once.
    EXPECT_EQ(std::ranges::count(box.mails(), friendly, &tutorial::Mail::sender), 1);

    sharedMgr<MailMgr>().ReqMailList(MailMgr::PageSize, MailMgr::FirstMail);
    settle();
    // The client, too, gets all 14 reports when it loads the list.
    EXPECT_EQ(MailLogic::GetNewSize(MailType::BATTLE_MAIL), 14);
}

/// The player who writes again too soon is told so in the tip of that refusal, and the letter goes later.
TEST_F(MailSandboxTest, ALetterTooSoonAfterTheLastIsRefusedWithATipAndGoesLater) {
    enterGame();
    const int lord = server->addAccount("Aldric", sandbox::Start::New).value();
    sharedMgr<MailMgr>().SendMail({.title = "Peace", .content = "Shall we?", .receivers = {lord}});
    settle();
    // No time has passed on the clock since the first letter.
    sharedMgr<MailMgr>().SendMail({.title = "Peace", .content = "Well?", .receivers = {lord}});
    settle();
    ASSERT_EQ(screen.tips.size(), 2U);
    EXPECT_EQ(screen.tips[1].errcode, Err_Too_Often);
    // Ten seconds are enough for the same letter to be accepted.
    clock.advance(10);
    sharedMgr<MailMgr>().SendMail({.title = "Peace", .content = "Well?", .receivers = {lord}});
    settle();
    sandbox::Player reader(server->world(), lord);
    // The first letter and the repeated one; the refused one was not stored for later.
    EXPECT_EQ(reader.read<sandbox::Mailbox>().mails_size(), 2);
}

/// Sent by a client of its own, a letter may hold nothing that chat refuses: its text may have lines.
TEST_F(MailSandboxTest, ALetterOfRawBytesIsRefusedAndReachesNobody) {
    using namespace std::string_literals;
    enterGame();
    const int me = player().id();
    const int writer = server->addAccount("Mordred", sandbox::Start::New).value();
    // The s suffix keeps the nul inside the string, where a plain literal would end at it. The
    // others are an escape sequence, a UTF-8 character cut short, an encoded surrogate, a mark
    // that reverses the writing direction, and two texts that show nothing to the reader. Each is
    // tried as the title and then as the content.
    for (const std::string& text : {"nul\0"s, "esc\x1b[2J"s, "cut \xE9\xBE"s, "surrogate \xED\xA0\x80"s,
                                    "turned \u202Etxet"s, "\uFEFF"s, " \u3164"s}) {
        EXPECT_EQ(server->act(writer, makeMessage(CTS_MAIL_SEND_MAIL, letter(text, "Words", {me}))),
                  Err_Bad_Request);
        EXPECT_EQ(server->act(writer, makeMessage(CTS_MAIL_SEND_MAIL, letter("Title", text, {me}))),
                  Err_Bad_Request);
    }
    // A line break is allowed in the content. The clock has not moved since the fourteen refusals,
    // so a letter refused as a bad request starts no waiting time.
    EXPECT_EQ(
        server->act(writer, makeMessage(CTS_MAIL_SEND_MAIL, letter("Title", "Line one\nLine two", {me}))),
        std::nullopt);
    sandbox::Player reader(server->world(), me);
    // Just the accepted letter has arrived, with its line break intact.
    ASSERT_EQ(reader.read<sandbox::Mailbox>().mails_size(), 1);
    EXPECT_EQ(reader.read<sandbox::Mailbox>().mails(0).content(), "Line one\nLine two");
}

}  // namespace
}  // namespace lantern
