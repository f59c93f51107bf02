#pragma once

#include "app/controllers/mail/MailReportController.h"

namespace tutorial {
class InvestigatePB;
}

namespace lantern {

/// What the scouts saw of a city, a camp or a tile. How much they tell depends on the reader's scouting
/// research when the screen opens: the same report tells more after further study.
class MailInvestigateController : public MailReportController {
public:
    explicit MailInvestigateController(MailID mailID)
        : MailReportController(mailID, "text_email_investigate_report", false) {}

    /// What the scouts can tell at one level of the research.
    struct Sight;

private:
    void showReport(const MailItem& mail) override;

    void addTop(const MailItem& mail);
    void addResources(const tutorial::InvestigatePB& report, bool silverShown);
    void addOwnTroops(const tutorial::InvestigatePB& report, const Sight& sight);
    void addTraps(const tutorial::InvestigatePB& report, const Sight& sight);
    void addReinforcements(const tutorial::InvestigatePB& report, const Sight& sight);
    void addReinforcementsByPlayer(const tutorial::InvestigatePB& report, bool exact);
    void addHeroes(const tutorial::InvestigatePB& report, bool levelShown);
};

}  // namespace lantern
