#pragma once

#include "app/controllers/mail/MailReportController.h"

namespace lantern {

/// What a gathering march brought home from its tile.
class MailGatherController : public MailReportController {
public:
    explicit MailGatherController(MailID mailID) : MailReportController(mailID, "mail_gather") {}

private:
    void showReport(const MailItem& mail) override;
};

/// The troops of another player's march that comes to help, or fights beside the reader, and what it carries.
class MailHelpController : public MailReportController {
public:
    explicit MailHelpController(MailID mailID) : MailReportController(mailID, "mail_help") {}

private:
    void showReport(const MailItem& mail) override;
};

/// The reader's troops that died, and those of allies that died in the reader's embassy.
class MailTroopDeathController : public MailReportController {
public:
    explicit MailTroopDeathController(MailID mailID) : MailReportController(mailID, "mail_troop_death") {}

private:
    void showReport(const MailItem& mail) override;
};

}  // namespace lantern
