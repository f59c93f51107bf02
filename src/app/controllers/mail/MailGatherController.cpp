/*
 * Fills three reports in the same way: the mail's title and text first, then tables of names and
 * amounts read from its record.
 */
#include "app/controllers/mail/MailGatherController.h"

#include "app/models/mail/MailItem.h"
#include "app/util/rules/i18n.h"

namespace lantern {

void MailGatherController::showReport(const MailItem& mail) {
    addMessage(mail.tabSubTitle(), mail.content());
    // This header is added even if nothing was gathered, unlike the tables of the two reports
    // below.
    addHeader({.left = i18n("mail_title_get"), .right = i18n("mail_resourcecount")});
    for (const auto& resource : mail.record().gatherdata().resource())
        addResource(resource.key(), amountText(resource.value()));
}

void MailHelpController::showReport(const MailItem& mail) {
    addMessage(mail.tabSubTitle(), mail.content());
    // The army is held in a local so that the test and the loop share one result.
    if (const Amounts army = mail.army(); !army.empty()) {
        addHeader({.left = i18n("mail_help_army"), .right = i18n("mail_resourcecount")});
        for (const auto& [troop, count] : army)
            addLine({.left = nameOf(troop), .right = amountText(count)});
    }
    // Help mails keep their load in the early warning part of the record.
    const auto& carried = mail.record().earlywarn().armydata().resource();
    if (carried.empty()) return;
    addHeader({.left = i18n("mail_help_resource"), .right = i18n("mail_resourcecount")});
    for (const auto& resource : carried)
        addResource(resource.key(), amountText(resource.value()));
}

void MailTroopDeathController::showReport(const MailItem& mail) {
    addMessage(mail.tabSubTitle(), mail.content());
    const tutorial::DeathTroopPB& losses = mail.record().deathtroop();
    // The two tables are independent: either can appear alone, and with no losses only the message
    // shows.
    if (!losses.troop().empty()) {
        addHeader({.left = i18n("mail_troop_death"), .right = i18n("mail_resourcecount")});
        addTroopLines(losses.troop());
    }
    if (!losses.othertroop().empty()) {
        addHeader({.left = i18n("mail_troop_death_embassy"), .right = i18n("mail_resourcecount")});
        addTroopLines(losses.othertroop());
    }
}

}  // namespace lantern
