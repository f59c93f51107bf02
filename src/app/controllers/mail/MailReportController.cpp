/*
 * Lays out the frame of a mail report and offers the helpers its subclasses fill it with. Loading
 * sets the title, finds the mail, lets showReport add its rows and then puts the delete row last.
 * The add helpers append to the same list, so the order of their calls is the order on screen. The
 * other helpers turn IDs, amounts and states into words.
 */
#include "app/controllers/mail/MailReportController.h"

#include <algorithm>

#include "app/config/general/DescriptionLT.h"
#include "app/constant/StateDefine.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/mail/MailMessageLayere.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

void MailReportController::viewDidLoad() {
    setTitle(i18n(titleKey_));
    const MailItem* mail = sharedMgr<MailMgr>().GetMailItem(mailID_);
    // showReport takes a reference, so a missing mail must end the loading here.
    if (!mail) return close();
    showReport(*mail);
    addDeleteRow();
    // Without the listener the screen stays open when its mail is removed elsewhere; its own
    // delete button still closes it.
    if (!closesWithItsMail_) return;
    listen(sharedMgr<MailMgr>(), [this](const MailEvent& event) {
        if (event.type == OperateType::REMOVE && event.mailID == mailID_) close();
    });
}

void MailReportController::addMessage(std::string title, std::string content) {
    list("list_rows")
        .addRow<MailMessageLayere>(
            MailMessageLayere::Message{.title = std::move(title), .content = std::move(content)});
}

void MailReportController::addHeader(TitleLayer::Texts texts) {
    list("list_rows").addRow<TitleLayer>(texts);
}

void MailReportController::addLine(TitleLayer::Texts texts) {
    list("list_rows").addRow<ContentLayer>(texts);
}

// The new row is returned so that a report can go on adjusting it; the list holds the row.
MailResourceCell& MailReportController::addResource(int objectID, std::string amount) {
    return list("list_rows")
        .addRow<MailResourceCell>(MailResourceCell::Entry{.key = objectID, .value = std::move(amount)});
}

std::string MailReportController::nameOf(int objectID) {
    return objectName(objectID);
}

std::string MailReportController::amountText(double amount) {
    return convertNumberWithUnit(amount);
}

// The bounds belong to the larger word: 9,999 is few, 10,000 is medium, 49,999 is still medium and
// 50,000 is large. Zero or less gets a text of its own.
std::string MailReportController::sizeWord(double count) {
    constexpr double Medium = 10'000;
    constexpr double Large = 50'000;
    if (count <= 0) return i18n("troop_lab_no_strongvs");
    if (count < Medium) return i18n("mail_army_few");
    return i18n(count < Large ? "mail_army_medium" : "mail_army_large");
}

std::string MailReportController::heroStateWord(int state) {
    switch (HeroState{state}) {
        case HeroState::Idle: return i18n("mail_hero_idle");
        case HeroState::InMarch: return i18n("march");
        case HeroState::BeCaptured: return i18n("mail_hero_becaptured");
        case HeroState::Dead: return i18n("mail_hero_dead");
        // A state without a word gives an empty string, so a caller can join the result to other
        // text without a check.
        default: return "";
    }
}

// No value means that no row is added, either because the caller left the property out or because
// the table has no name for it. Otherwise the line is the name, a plus sign and the value as
// convertPercent writes it.
std::optional<std::string> MailReportController::buffLine(int propertyID, double value,
                                                          std::initializer_list<int> leftOut) {
    if (std::ranges::find(leftOut, propertyID) != leftOut.end()) return std::nullopt;
    const std::string name = lookup<DescriptionLT>().GetName(propertyID);
    if (name.empty()) return std::nullopt;
    return name + "+" + convertPercent(value, 2);
}

void MailReportController::addDeleteRow() {
    auto& row = list("list_rows").addRow<LayoutView>("mail_delete_row.json");
    onClick(row.button("btn_delete"), [this] {
        // The screen closes itself here because not every report listens for the removal.
        sharedMgr<MailMgr>().DeleteMail({mailID_});
        close();
    });
}

}  // namespace lantern
