#pragma once

#include <string>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/models/mail/MailEvents.h"

namespace lantern {

/// A personal mail: its title and text, which another's mail may show translated together, and the buttons
/// that delete it and answer its sender.
class MailMessageController : public SimpleControllerBase {
public:
    explicit MailMessageController(MailID mailID) : SimpleControllerBase("mail_list.json"), mailID_(mailID) {}

private:
    void viewDidLoad() override;

    void Translate();
    void reply();
    void remove();

    MailID mailID_;
    /// The next tap of the translate button asks for a translation.
    bool isTranslate_ = true;
    LayoutView* message_ = nullptr;
    Ticket translation_;
    Ticket titleTranslation_;
};

}  // namespace lantern
