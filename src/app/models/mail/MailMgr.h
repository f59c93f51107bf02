#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/mail/MailEvents.h"
#include "app/models/mail/MailItem.h"

namespace lantern {

/// A personal mail as the player has written it.
struct MailDraft {
    std::string title;
    std::string content;
    std::vector<int> receivers;
};

/// Mirrors the mailbox. One request loads all of it, since each full page asks for the next; after that it
/// changes only by the server's replies and pushes. MailLogic lists and counts it.
class MailMgr : public Manager {
public:
    /// The newest first.
    using Store = std::map<MailID, MailItem, std::greater<>>;

    static constexpr int PageSize = 10;
    static constexpr int FirstMail = 1;

    MailMgr();
    /// The page position and the server's count stay.
    void Refresh() override;

    /// The texts of these may be out of date.
    const Store& maillist() const { return maillist_; }
    /// With its texts built anew, or null. It is good until the next message arrives.
    const MailItem* GetMailItem(MailID mailid);
    std::optional<MailType> GetMailType(MailID mailid) const;
    /// The server's last count of new mail. The badges count for themselves.
    int newsize() const { return newsize_; }

    /// What is left out is as in the last request.
    void ReqMailList(std::optional<int> size = std::nullopt, std::optional<int> start = std::nullopt);
    void SendMail(const MailDraft& mail);
    void DeleteMail(const std::vector<MailID>& mailidlist);
    void DeleteAllMail(MailType etype);
    void MakeReadMail(const std::vector<MailID>& mailidlist);
    /// Kept: the badges count for themselves, but the server's answer is taken when it comes.
    void GetNewMailSize();
    /// Collects the attachments. Its reply stops the busy blocker.
    void GetItemMail(MailID mailid);

private:
    void MailListRsp(const tutorial::MailList& reply);
    void SendMailRsp(const tutorial::Mail& reply);
    void DelMailRsp(const tutorial::MailList& reply);
    void MakeMailReadRsp(const tutorial::MailList& reply);
    void NewMailSizeRsp(const tutorial::MailList& reply);
    void NewMailRsp(const tutorial::MailList& push);
    void GetItemMailRsp(const tutorial::Mail& reply);

    const MailItem& store(const tutorial::Mail& mail);
    // Both announce what they did, and pass over a mail that is not held.
    void change(MailID mailid, void (MailItem::*operation)());
    void RemoveMailItem(MailID mailid);

    Store maillist_;
    int newsize_ = 0;
    int tmpstart_ = FirstMail;
    int tmpsize_ = PageSize;
};

}  // namespace lantern
