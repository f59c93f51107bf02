#include <filesystem>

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
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(MailLogic::GetNewSize(MailType::ALL_MAIL), 20);
}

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
    mails.ReqMailList(MailMgr::PageSize, MailMgr::FirstMail);
    settle();
    sandbox::Player me = player();
    const Amount gold = sandbox::goods::count(me, objectCateID::GOLD);
    const auto& events = record<MailEvent>(mails);
    server->withPlayers([](sandbox::Player& reader) {
        reader.world().service<sandbox::Courier>().sendMail(reader, reward(40));
        reader.world().service<sandbox::Courier>().sendMail(reader, reward(2));
    });
    settle();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(MailLogic::GetNewSize(MailType::NOTICE_MAIL), 2);
    const MailID first = *events.front().mailID;
    const MailID second = *events.back().mailID;
    EXPECT_GT(second, first);

    mails.MakeReadMail({first});
    mails.GetItemMail(first);
    mails.GetItemMail(first);
    settle();
    EXPECT_EQ(MailLogic::GetNewSize(MailType::NOTICE_MAIL), 1);
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD), gold + 40);
    EXPECT_EQ(screen.tips.size(), 1U);

    // Emptying the tab keeps the mail whose gold waits.
    mails.DeleteAllMail(MailType::NOTICE_MAIL);
    settle();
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
        for (int count = 1; count < 300; ++count)
            courier.sendMail(reader, notice("old"));
    });
    // Each event sends the player a mail; the second sends two and is refused.
    std::string afterFirst;
    std::string beforeLast;
    server->onEvent<tutorial::PointPB>([&](sandbox::World& world, const tutorial::PointPB& event) {
        sandbox::Player reader(world, event.x());
        const auto& courier = world.service<sandbox::Courier>();
        if (event.y() == 3) beforeLast = reader.read<sandbox::Mailbox>().SerializeAsString();
        courier.sendMail(reader, notice("event " + std::to_string(event.y())));
        if (event.y() == 1) afterFirst = reader.read<sandbox::Mailbox>().SerializeAsString();
        if (event.y() != 2) return;
        courier.sendMail(reader, notice("refused"));
        sandbox::require(false, Err_Bad_Request);
    });
    const int readerID = player().id();
    server->run([&] {
        for (int turn = 1; turn <= 3; ++turn) {
            tutorial::PointPB event;
            event.set_x(readerID);
            event.set_y(turn);
            server->world().schedule(server->world().now() + 1, event);
        }
    });

    clock.advance(1);
    server->poll();
    EXPECT_EQ(log.takeProblems().size(), 1U);
    EXPECT_EQ(beforeLast, afterFirst);
    // The sweep wrote the box from what each delivery changed: the file holds what encoding it whole gives.
    server->save();
    const Path copied = home.path() / "copied";
    std::filesystem::create_directories(copied);
    for (const char* name : {"sandbox.db", "sandbox.db-wal"})
        if (std::filesystem::exists(home.path() / name))
            std::filesystem::copy_file(home.path() / name, copied / name);
    const std::string saved =
        sandbox::Database(copied / "sandbox.db").load(readerID, "lantern.sandbox.Mailbox");
    server->withPlayers([&](sandbox::Player& reader) {
        EXPECT_EQ(saved, reader.read<sandbox::Mailbox>().SerializeAsString());
    });
    enterGame();
    server->withPlayers([](sandbox::Player& reader) {
        const sandbox::Mailbox& box = reader.read<sandbox::Mailbox>();
        ASSERT_EQ(box.mails_size(), 300);
        EXPECT_EQ(box.mails(0).title(), "A gift");
        EXPECT_EQ(box.mails(298).title(), "event 1");
        EXPECT_EQ(box.mails(299).title(), "event 3");
        EXPECT_EQ(box.mails(299).mailid(), box.mails(298).mailid() + 1);
        EXPECT_EQ(box.lastmailid(), box.mails(299).mailid());
    });
}

TEST_F(MailSandboxTest, APlayerWritesToAnotherAccountWhoReadsItLater) {
    enterGame();
    const int lord = server->addAccount("Aldric", sandbox::Start::New).value();
    sharedMgr<MailMgr>().SendMail({.title = "Peace", .content = "Shall we?", .receivers = {lord}});
    sharedMgr<MailMgr>().SendMail({.title = "Peace", .content = "Shall we?", .receivers = {lord + 1}});
    settle();
    EXPECT_EQ(screen.tips.size(), 2U);

    sandbox::Player reader(server->world(), lord);
    const auto& saved = reader.state<sandbox::Mailbox>().mails();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].sender(), player().id());
    EXPECT_EQ(saved[0].content(), "Shall we?");

    tutorial::Mail reply;
    reply.set_title("Re: Peace");
    reply.set_content("Gladly.");
    reply.add_receiver(player().id());
    EXPECT_EQ(server->act(lord, makeMessage(CTS_MAIL_SEND_MAIL, reply)), std::nullopt);
    reply.clear_receiver();
    EXPECT_EQ(server->act(lord, makeMessage(CTS_MAIL_SEND_MAIL, reply)), Err_Bad_Request);
    settle();
    EXPECT_EQ(MailLogic::GetNewSize(MailType::PERSON_MAIL), 1);
}

}  // namespace
}  // namespace lantern
