/*
 * Builds a notice screen as one list of rows read from the top: the message, a download link for
 * version mails, the attachments and a single action button. The mail is looked up by its ID when
 * the screen loads and again whenever a handler runs, so no pointer to it is kept between calls.
 * The action button's label and its effect both follow from the attachment status, read afresh
 * each time. Events of the mail manager refresh that label or close the screen.
 */
#include "app/controllers/mail/MailNoticeController.h"

#include "app/controllers/general/WaitingView.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/mail/MailMessageLayere.h"
#include "app/views/mail/MailResourceCell.h"
#include "app/views/mail/TitleLayer.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIPushButton.h"
#include "platform/Device.h"

namespace lantern {
namespace {

/// The text of a notice: most say their own, some are words of the game's own.
std::string textOf(const MailItem& mail) {
    // Rank mails carry the rank as a number that fills the "rank" slot of a translated sentence,
    // so their own content is not shown.
    const tutorial::Mail& record = mail.record();
    const int rank = record.rankinfo().ranking();
    switch (mail.messageType()) {
        case MessageType::MAIL_SOLO_EVENT_RANK:
            return i18n("ranking_persion_activity_desc", {{"rank", rank}});
        case MessageType::MAIL_ALLIANCE_EVENT_RANK:
            return i18n("ranking_alliance_activity_desc", {{"rank", rank}});
        // The mail's title is the tail of a text key here: a title of "7" looks up
        // "mail_send_item_desc_7".
        case MessageType::MAIL_SEND_DEFAULT_ITEM: return i18n("mail_send_item_desc_" + record.title());
        default: return mail.content();
    }
}

}  // namespace

void MailNoticeController::viewDidLoad() {
    setTitle(i18n("notice"));
    const MailItem* mail = sharedMgr<MailMgr>().GetMailItem(mailID_);
    // A mail that is already gone closes the screen before a row is added or a listener set, so
    // the handlers below can count on action_ being set.
    if (!mail) return close();
    addMessage(*mail);
    addVersionLink(*mail);
    addAttachments(*mail);
    addAction();

    listen(sharedMgr<MailMgr>(), [this](const MailEvent& event) {
        if (event.type == OperateType::REMOVE && event.mailID == mailID_) return close();
        // A change of any mail gets here, as the ID is not compared; showAction reads this
        // screen's own mail, so a change elsewhere only sets the same label again.
        if (event.type == OperateType::CHANGE) showAction();
    });
}

void MailNoticeController::addMessage(const MailItem& mail) {
    std::optional<WorldPoint> point;
    if (mail.point()) point = worldPoint(*mail.point());
    list("list_rows")
        .addRow<MailMessageLayere>(MailMessageLayere::Message{.title = mail.tabSubTitle(),
                                                              .content = textOf(mail),
                                                              .messageType = mail.messageType(),
                                                              .point = point});
}

void MailNoticeController::addVersionLink(const MailItem& mail) {
    if (mail.messageType() != MessageType::MAIL_VERSION) return;
    auto& row = list("list_rows").addRow<LayoutView>("mail_action.json");
    UIPushButton& link = row.button("btn_action");
    link.setButtonLabelString(i18n("btn_title_goto"));
    onClick(link, [this] {
        // The mail is fetched again at the tap, since it may have been removed or changed after
        // the row was built.
        const MailItem* shown = sharedMgr<MailMgr>().GetMailItem(mailID_);
        if (!shown || !shown->record().has_version()) return;
        const auto& version = shown->record().version();
        const bool isIos = device().native.platform() == DevicePlatform::IOS;
        const std::string& link = isIos ? version.iosdownloadlink() : version.androiddownloadlink();
        // Only a link that begins with a web scheme goes to the platform; an empty one or one with
        // another scheme leaves the tap without effect.
        if (link.starts_with("https://") || link.starts_with("http://")) device().native.openURL(link);
    });
}

void MailNoticeController::addAttachments(const MailItem& mail) {
    std::vector<std::pair<int, Amount>> entries;
    for (const auto& entry : mail.item())
        entries.emplace_back(entry.key(), entry.value());
    // The rewards of the ranking are a fallback: they are listed only when the mail has no items
    // of its own, so the two sources never mix.
    if (entries.empty())
        for (const auto& reward : mail.record().rankinfo().reward())
            entries.emplace_back(reward.key(), reward.value());
    // This return comes before the title row, so a mail that brings nothing shows no empty
    // heading.
    if (entries.empty()) return;

    const bool isEquipment = mail.messageType() == MessageType::MAIL_ADD_EQUIPMENT;
    UIListView& rows = list("list_rows");
    rows.addRow<TitleLayer>(
        TitleLayer::Texts{.title = i18n(isEquipment ? "text_mail_equip_title" : "mail_attachment")});
    for (const auto& [key, value] : entries)
        rows.addRow<MailResourceCell>(
            MailResourceCell::Entry{.key = key, .value = groupedText(static_cast<double>(value))});
}

void MailNoticeController::addAction() {
    // The button belongs to the row in the list and action_ only borrows it; it must be set before
    // showAction, which uses it without a check.
    action_ = &list("list_rows").addRow<LayoutView>("mail_action.json").button("btn_action");
    onClick(*action_, [this] { act(); });
    showAction();
}

void MailNoticeController::showAction() {
    const MailItem* mail = sharedMgr<MailMgr>().GetMailItem(mailID_);
    if (!mail) return;
    const bool claimable = mail->attachmentStatus() == AttachmentStatus::UNPROCESSOR;
    action_->setButtonLabelString(i18n(claimable ? "btn_get_attachment" : "btn_delete_mail"));
}

void MailNoticeController::act() {
    const MailItem* mail = sharedMgr<MailMgr>().GetMailItem(mailID_);
    if (!mail) return close();
    // Claiming leaves the screen open, and the CHANGE event later turns the label to deletion once
    // the status is no longer UNPROCESSOR. Deleting closes the screen at once, without waiting for
    // the event.
    if (mail->attachmentStatus() == AttachmentStatus::UNPROCESSOR) {
        WaitingView::startWaiting();
        sharedMgr<MailMgr>().GetItemMail(mailID_);
        return;
    }
    sharedMgr<MailMgr>().DeleteMail({mailID_});
    close();
}

}  // namespace lantern
