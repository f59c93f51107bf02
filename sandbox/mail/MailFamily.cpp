#include "app/constant/ErrDefine.h"
#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Mail.h"
#include "sandbox/Sandbox.h"
#include "sandbox/mail/Mailbox.pb.h"

namespace lantern::sandbox {
namespace {

tutorial::MailList listPage(Player& player, const tutorial::MailList& request) {
    require(request.start() >= 1 && request.size() >= 1, Err_Bad_Request);
    const bool everyTab = MailType{request.type()} == MailType::ALL_MAIL;
    tutorial::MailList page;
    int position = 0;
    for (const tutorial::Mail& mail : player.state<Mailbox>().mails()) {
        if (!everyTab && mail.mailtype() != request.type()) continue;
        if (++position >= request.start() && page.mail_size() < request.size()) *page.add_mail() = mail;
    }
    page.set_size(page.mail_size());
    return page;
}

}  // namespace

void addMailFamily(Sandbox& sandbox) {
    sandbox.on(CTS_MAIL_GET_MAIL_LIST, STC_MAIL_GET_MAIL_LIST_BACK, listPage);
}

}  // namespace lantern::sandbox
