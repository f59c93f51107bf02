#include "app/logic/mail/MailLogic.h"
#include "app/models/mail/MailMgr.h"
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

}  // namespace
}  // namespace lantern
