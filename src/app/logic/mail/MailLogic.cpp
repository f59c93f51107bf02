/*
 * Answers per-tab questions by walking the whole mailbox held by MailMgr on each call; nothing is
 * cached here.
 */
#include "app/logic/mail/MailLogic.h"

#include "app/models/mail/MailMgr.h"

namespace lantern::MailLogic {

std::vector<const MailItem*> GetMailList(MailType mailType) {
    std::vector<const MailItem*> mails;
    // The binding must stay a reference, since the addresses taken below would otherwise point at
    // a loop local. The type is matched exactly, so ALL_MAIL is not widened to the three tabs as
    // in Unread::of.
    for (const auto& [mailID, mail] : sharedMgr<MailMgr>().maillist())
        if (mail.mailType() == mailType) mails.push_back(&mail);
    return mails;
}

int Unread::of(MailType mailType) const {
    using enum MailType;
    switch (mailType) {
        case NOTICE_MAIL: return notice;
        case BATTLE_MAIL: return battle;
        case PERSON_MAIL: return person;
        // A mail that no tab lists can never be read, so it must not light the badge.
        case ALL_MAIL: return notice + battle + person;
        default: return 0;
    }
}

Unread CountUnread() {
    using enum MailType;
    Unread unread;
    for (const auto& [mailID, mail] : sharedMgr<MailMgr>().maillist()) {
        if (!mail.isUnread()) continue;
        if (mail.mailType() == NOTICE_MAIL) ++unread.notice;
        if (mail.mailType() == BATTLE_MAIL) ++unread.battle;
        if (mail.mailType() == PERSON_MAIL) ++unread.person;
    }
    return unread;
}

// Recounts the mailbox every time; for several tabs, keep one CountUnread result.
int GetNewSize(MailType mailType) {
    return CountUnread().of(mailType);
}

}  // namespace lantern::MailLogic
