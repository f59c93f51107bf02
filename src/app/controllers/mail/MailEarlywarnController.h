#pragma once

#include "app/controllers/mail/MailReportController.h"

namespace lantern {

/// A march coming at one of the reader's cities. The higher that city's watchtower when the screen opens, the
/// more it tells: who comes from where, then how many of each kind, of each troop, the hero and its bonuses.
class MailEarlywarnController : public MailReportController {
public:
    explicit MailEarlywarnController(MailID mailID) : MailReportController(mailID, "mail_earlywarn") {}

private:
    void showReport(const MailItem& mail) override;

    void addKinds(const MailItem& mail);
    void addTroops(const MailItem& mail, bool exact);
    void addHero(const MailItem& mail);
};

}  // namespace lantern
