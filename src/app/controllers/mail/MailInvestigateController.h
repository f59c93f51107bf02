#pragma once

#include <functional>
#include <span>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/mail/MailReportController.h"
#include "base/Numbers.h"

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
    /// A line for each of these kinds that has troops, with the word its count earns.
    void addKindLines(const Amounts& byKind, std::span<const TroopType> kinds,
                      const std::function<std::string(Amount)>& word);
};

}  // namespace lantern
