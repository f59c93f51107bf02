#pragma once

#include <vector>

#include "app/constant/WholeDefine.h"

namespace lantern {
class MailItem;
}

/// The mailbox as its tabs show it.
namespace lantern::MailLogic {

/// The mails of one tab, newest first. Their texts are not built: a row asks `GetMailItem` for its own mail
/// when it is shown, so that a long mailbox opens as fast as a short one. They are good until the next
/// message.
std::vector<const MailItem*> GetMailList(MailType mailType);
/// The unread mails of each tab, counted in one pass over the mailbox.
struct Unread {
    int notice = 0;
    int battle = 0;
    int person = 0;

    /// Of one tab, or with `ALL_MAIL` of all three.
    int of(MailType mailType) const;
};
Unread CountUnread();
/// The unread mails of one tab, or with `ALL_MAIL` of all three.
int GetNewSize(MailType mailType);

}  // namespace lantern::MailLogic
