#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/models/mail/MailEvents.h"

namespace lantern {

class MailItem;
class UIPushButton;

/// A mail that has no screen of its own: its message, what it brings and one button that claims it, or else
/// deletes the mail. It closes when its mail is gone.
class MailNoticeController : public SimpleControllerBase {
public:
    explicit MailNoticeController(MailID mailID) : SimpleControllerBase("mail_list.json"), mailID_(mailID) {}

private:
    void viewDidLoad() override;

    void addMessage(const MailItem& mail);
    void addVersionLink(const MailItem& mail);
    void addAttachments(const MailItem& mail);
    void addAction();
    void showAction();
    void act();

    MailID mailID_;
    /// On a row of this screen's list.
    UIPushButton* action_ = nullptr;
};

}  // namespace lantern
