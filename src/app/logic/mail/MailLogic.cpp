#include "app/logic/mail/MailLogic.h"

#include <algorithm>

#include "app/models/mail/MailMgr.h"

namespace lantern::MailLogic {

std::vector<const MailItem*> GetMailList(MailType mailType) {
    std::vector<const MailItem*> mails;
    for (const auto& [mailID, mail] : sharedMgr<MailMgr>().maillist())
        if (mail.mailType() == mailType) mails.push_back(&mail);
    return mails;
}

int GetNewSize(MailType mailType) {
    using enum MailType;
    // A mail that no tab lists can never be read, so it must not light the badge.
    if (mailType == ALL_MAIL)
        return GetNewSize(PERSON_MAIL) + GetNewSize(BATTLE_MAIL) + GetNewSize(NOTICE_MAIL);

    return static_cast<int>(
        std::ranges::count_if(sharedMgr<MailMgr>().maillist(), [mailType](const auto& entry) {
            return entry.second.mailType() == mailType && entry.second.isUnread();
        }));
}

}  // namespace lantern::MailLogic
