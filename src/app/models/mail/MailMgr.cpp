/*
 * Keeps the mailbox in step with the server. The request methods only send, apart from
 * ReqMailList, which also remembers the page; the store changes when the reply or push arrives,
 * and an event then tells listeners. Refused deletions and read marks are dropped silently, while
 * a refused letter or collection is handled as an error. Texts are built here only when a mail is
 * fetched through GetMailItem.
 */
#include "app/models/mail/MailMgr.h"

#include "app/command/mail/MailCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/Sound.h"
#include "app/logic/ErrHandle.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "protocol/FileList.h"
#include "protocol/globalcmd/Mail.h"

namespace lantern {
namespace {

int ownID() {
    return sharedMgr<PlayerMgr>().GetPlayerid();
}

}  // namespace

MailMgr::MailMgr() {
    onReply(STC_MAIL_GET_MAIL_LIST_BACK, &MailMgr::MailListRsp);
    onReply(STC_MAIL_SEND_MAIL_BACK, &MailMgr::SendMailRsp);
    onReply(STC_MAIL_DEL_MAIL_BACK, &MailMgr::DelMailRsp);
    onReply(STC_MAIL_DEL_ALL_MAIL_BACK, &MailMgr::DelMailRsp);
    onReply(STC_MAIL_MAKE_MAIL_AS_READ_BACK, &MailMgr::MakeMailReadRsp);
    onReply(STC_MAIL_GET_NEW_MAIL_SIZE_BACK, &MailMgr::NewMailSizeRsp);
    onReply(STC_NOTICE_NEW_MAIL, &MailMgr::NewMailRsp);
    onReply(STC_MAIL_GET_ITEM_MAIL_BACK, &MailMgr::GetItemMailRsp);
    MailCmd::registerallpbfiles();
}

void MailMgr::Refresh() {
    // Also ends the life of any pointer that GetMailItem has given out.
    maillist_.clear();
}

const MailItem* MailMgr::GetMailItem(MailID mailid) {
    const auto found = maillist_.find(mailid);
    if (found == maillist_.end()) return nullptr;
    found->second.setExtProperty();
    return &found->second;
}

std::optional<MailType> MailMgr::GetMailType(MailID mailid) const {
    const auto found = maillist_.find(mailid);
    if (found == maillist_.end()) return std::nullopt;
    return found->second.mailType();
}

void MailMgr::ReqMailList(std::optional<int> size, std::optional<int> start) {
    // Both values are kept, so after a full load a call without arguments asks for the last page
    // again. A reload must pass the first mail as its start.
    tmpsize_ = size.value_or(tmpsize_);
    tmpstart_ = start.value_or(tmpstart_);
    MailCmd::sendReqMailList(ownID(), tmpstart_, tmpsize_, MailType::ALL_MAIL, gameVersion);
}

void MailMgr::SendMail(const MailDraft& mail) {
    MailCmd::sendSendMail(mail.title, mail.content, MailType::PERSON_MAIL, MessageType::MAIL_CHAT, ownID(),
                          mail.receivers);
}

void MailMgr::SendMailRsp(const tutorial::Mail& reply) {
    const bool accepted = reply.err() == Err_None;
    if (accepted)
        ErrHandle::PopupTip({.content = i18n("mail_send_success")});
    else
        ErrHandle::Handle(reply.err());
    dispatch(MailSentEvent{accepted});
}

void MailMgr::DeleteMail(const std::vector<MailID>& mailidlist) {
    MailCmd::sendDelMail(ownID(), mailidlist);
}

void MailMgr::DeleteAllMail(MailType etype) {
    MailCmd::sendDelAllMail(ownID(), etype);
}

void MailMgr::MakeReadMail(const std::vector<MailID>& mailidlist) {
    MailCmd::sendMakeReadMail(ownID(), mailidlist);
}

void MailMgr::GetNewMailSize() {
    MailCmd::sendNewMailSize();
}

void MailMgr::GetItemMail(MailID mailid) {
    MailCmd::sendGetItemMail(mailid);
}

/// A refused page ends the loading too, so that a mailbox that is open shows the pages that came before it.
void MailMgr::MailListRsp(const tutorial::MailList& reply) {
    if (reply.err() != Err_None) {
        dispatch(MailEvent{OperateType::REFRESHLIST});
        return;
    }
    // ALL_MAIL is the type that a list request asks for; a mail marked with it is not stored.
    for (const tutorial::Mail& mail : reply.mail())
        if (MailType{mail.mailtype()} != MailType::ALL_MAIL) store(mail);

    // A full page means that more may follow. With 23 mails and pages of 10, the requests start at
    // 1, 11 and 21, and the third reply, of size 3, ends the loading. With exactly 20, it takes an
    // empty third page to end it.
    if (reply.size() == tmpsize_)
        ReqMailList(tmpsize_, tmpstart_ + tmpsize_);
    else
        dispatch(MailEvent{OperateType::REFRESHLIST});
}

void MailMgr::DelMailRsp(const tutorial::MailList& reply) {
    if (reply.err() != Err_None) return;
    // Goes by the ids in the reply, not by those asked for.
    for (const tutorial::Mail& mail : reply.mail())
        RemoveMailItem(mail.mailid());
}

void MailMgr::MakeMailReadRsp(const tutorial::MailList& reply) {
    // A reply made out to another player is ignored.
    if (reply.err() != Err_None || reply.playerid() != ownID()) return;
    for (const tutorial::Mail& mail : reply.mail())
        change(mail.mailid(), &MailItem::setReadMail);
}

void MailMgr::NewMailSizeRsp(const tutorial::MailList& reply) {
    newsize_ = reply.size();
    dispatch(MailEvent{OperateType::CHANGE});
    presenter().playSound(Sound::Mail);
}

void MailMgr::NewMailRsp(const tutorial::MailList& push) {
    for (const tutorial::Mail& mail : push.mail()) {
        // Stored before it is announced, so that a listener can fetch it by its id.
        const MailItem& item = store(mail);
        dispatch(MailEvent{OperateType::ADD, item.mailType(), item.mailID()});
    }
}

void MailMgr::GetItemMailRsp(const tutorial::Mail& reply) {
    if (reply.err() == Err_None)
        change(reply.mailid(), &MailItem::setCollected);
    else
        ErrHandle::Handle(reply.err());
    // Reached on both outcomes; a refusal would otherwise leave the blocker up.
    presenter().stopWaiting();
}

const MailItem& MailMgr::store(const tutorial::Mail& mail) {
    // A mail already held is replaced whole, texts and status included.
    return maillist_.insert_or_assign(mail.mailid(), MailItem(mail)).first->second;
}

void MailMgr::change(MailID mailid, void (MailItem::*operation)()) {
    const auto found = maillist_.find(mailid);
    if (found == maillist_.end()) return;
    std::invoke(operation, found->second);
    // Sent after the operation, so that listeners read the new status.
    dispatch(MailEvent{OperateType::CHANGE, found->second.mailType(), mailid});
}

void MailMgr::RemoveMailItem(MailID mailid) {
    // Read before the mail is erased, since the event still has to name its type.
    const std::optional<MailType> type = GetMailType(mailid);
    if (!type) return;
    maillist_.erase(mailid);
    dispatch(MailEvent{OperateType::REMOVE, *type, mailid});
}

}  // namespace lantern
