/*
 * Holds the ids picked for deletion and keeps the number on the delete button in step with them.
 * Both delete buttons only send a request to the mail manager; the selection changes through
 * addSelectMail and removeSelectMail.
 */
#include "app/views/mail/MailClearLayer.h"

#include <vector>

#include "app/models/mail/MailMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

MailClearLayer::MailClearLayer(MailType mailType, CloseListener closeListen)
    : LayoutView("you_jian.json"), mailType_(mailType), closeListen_(std::move(closeListen)) {
    onClick(button("btn_delete"), [this] {
        sharedMgr<MailMgr>().DeleteMail(std::vector<MailID>(selection_.begin(), selection_.end()));
    });
    onClick(button("btn_deleteall"), [this] { sharedMgr<MailMgr>().DeleteAllMail(mailType_); });
    onClick(button("btn_close"), [this] { close(); });
    showCount();
}

void MailClearLayer::addSelectMail(MailID mailID) {
    // Picking a mail twice leaves one entry, so the count stays right.
    selection_.insert(mailID);
    showCount();
}

void MailClearLayer::removeSelectMail(MailID mailID) {
    selection_.erase(mailID);
    showCount();
    if (selection_.empty()) close();
}

void MailClearLayer::showCount() {
    button("btn_delete").setButtonLabelString(i18n("mail_delete", {{"count", selection_.size()}}));
}

void MailClearLayer::close() {
    // The listener removes this bar.
    if (const CloseListener listener = closeListen_) listener(selection_);
}

}  // namespace lantern
