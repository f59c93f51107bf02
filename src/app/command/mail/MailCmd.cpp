/*
 * Builds the mailbox requests in three shapes. Chosen mails go as a MailList of ids, a whole tab
 * goes as a MailList with a type and no ids, and writing a mail or taking its items uses a single
 * Mail. The count of new mails needs no message at all.
 */
#include "app/command/mail/MailCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/Mail.h"

namespace lantern::MailCmd {
namespace {

// Each id becomes a Mail entry with only mailid set, in the given order. An empty list gives a
// request that names no mail.
tutorial::MailList selection(int playerID, const std::vector<std::int64_t>& mailidlist) {
    tutorial::MailList request;
    request.set_playerid(playerID);
    for (const std::int64_t mailID : mailidlist)
        request.add_mail()->set_mailid(mailID);
    return request;
}

tutorial::MailList wholeTab(int playerID, MailType etype) {
    tutorial::MailList request;
    request.set_playerid(playerID);
    request.set_type(static_cast<int>(etype));
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("Mail");
}

void sendReqMailList(int playerID, int start, int size, MailType etype, std::string_view version) {
    // Listing starts from the same message as deleting a whole tab, and then narrows it to a page
    // with start and size.
    tutorial::MailList request = wholeTab(playerID, etype);
    request.set_start(start);
    request.set_size(size);
    // The text is copied into a string of its own, so the caller's view has to stay valid only
    // during this call.
    request.set_version(std::string(version));
    send(CTS_MAIL_GET_MAIL_LIST, request);
}

void sendSendMail(const std::string& title, const std::string& content, MailType mailType,
                  MessageType messageType, int sender, const std::vector<int>& receivers) {
    tutorial::Mail request;
    request.set_title(title);
    request.set_content(content);
    request.set_mailtype(static_cast<int>(mailType));
    request.set_messagetype(static_cast<int>(messageType));
    request.set_sender(sender);
    // Adds the whole range of receivers at once; an empty vector leaves the field empty.
    request.mutable_receiver()->Add(receivers.begin(), receivers.end());
    send(CTS_MAIL_SEND_MAIL, request);
}

void sendDelMail(int playerID, const std::vector<std::int64_t>& mailidlist) {
    send(CTS_MAIL_DEL_MAIL, selection(playerID, mailidlist));
}

void sendDelAllMail(int playerID, MailType etype) {
    send(CTS_MAIL_DEL_ALL_MAIL, wholeTab(playerID, etype));
}

void sendMakeReadMail(int playerID, const std::vector<std::int64_t>& mailidlist) {
    send(CTS_MAIL_MAKE_MAIL_AS_READ, selection(playerID, mailidlist));
}

void sendNewMailSize() {
    send(CTS_MAIL_GET_NEW_MAIL_SIZE);
}

void sendGetItemMail(std::int64_t mailid) {
    tutorial::Mail request;
    request.set_mailid(mailid);
    send(CTS_MAIL_GET_ITEM_MAIL, request);
}

}  // namespace lantern::MailCmd
