#pragma once

#include "app/controllers/mail/MailReportController.h"

namespace tutorial {
class BattleResultPB;
class BattleSidePB;
}  // namespace tutorial

namespace lantern {

/// One battle: who won, both sides, what was taken and the armies side by side. It plays its fanfare a
/// second after it opens, and keeps its mail even when the mail is deleted elsewhere.
class MailBattleResultController : public MailReportController {
public:
    explicit MailBattleResultController(MailID mailID)
        : MailReportController(mailID, "mail_battleresult", false) {}

private:
    void showReport(const MailItem& mail) override;

    void addHead(const tutorial::BattleResultPB& battle);
    void setSide(LayoutView& head, const tutorial::BattleSidePB& side, const std::string& suffix);
    void setEnemyPortrait(LayoutView& head, const tutorial::BattleResultPB& battle);
    void addResources(const tutorial::BattleResultPB& battle);
    void addArmies(const tutorial::BattleResultPB& battle);
};

}  // namespace lantern
