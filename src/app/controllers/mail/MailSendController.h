#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/controllers/mail/MailScreens.h"

namespace lantern {

/// Writes a personal mail to the players it was given. It closes once the server takes the letter, and the
/// mail manager tells of success; a refused letter stays for the player to send again. A receiver whose
/// record has not come shows as a number until it does.
class MailSendController : public SimpleControllerBase {
public:
    explicit MailSendController(MailSendRoute route)
        : SimpleControllerBase("mail_list.json"), route_(std::move(route)) {}

private:
    void viewDidLoad() override;
    void viewDidDisappear() override;

    bool isReceiver(int playerID) const;
    void showReceivers();
    /// The count of characters, and whether there is something to send.
    void check();
    void send();

    MailSendRoute route_;
    LayoutView* form_ = nullptr;
};

}  // namespace lantern
