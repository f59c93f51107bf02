/*
 * Draws one mail in a row that is used again for others. The tap handlers are set once and read
 * data_ when they run, so setData is enough to point them at another mail. The texts come from the
 * mail manager, looked up by id, and the row holds no pointer to the mail.
 */
#include "app/views/mail/MailCellLayer.h"

#include <fmt/core.h>

#include <utility>

#include "app/models/mail/MailMgr.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/views/mail/mailIcon.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/UICheckBoxButton.h"

namespace lantern {

MailCellLayer::MailCellLayer(Listeners listeners)
    : LayoutView("you_jian_huadong.json"), listeners_(std::move(listeners)) {
    onClick(button("btn_click"), [this] {
        if (listeners_.open) listeners_.open(data_.mailID);
    });
    checkBox("btn_check").onToggled([this](bool selected) {
        // Ticking and unticking go to different listeners; one that was not given is skipped.
        const auto& listener = selected ? listeners_.checklisten : listeners_.cancellisten;
        if (listener) listener(data_.mailID);
    });
}

void MailCellLayer::setData(const Data& data) {
    // Stored before the lookup, so that taps carry the new id even if the manager has no such
    // mail.
    data_ = data;
    setName(fmt::format("mail_{}", data.mailID));
    setCheckBoxState(data.select);
    const MailItem* mail = sharedMgr<MailMgr>().GetMailItem(data.mailID);
    if (!mail) return;
    label("lab_time").setText(mail->record().sendtime());
    label("lab_content").setText(mail->tabSubTitle());
    image("img_kind").setImage(mailIcon(mail->messageType()));
    showTitle(*mail);
    image("img_read").setVisible(mail->isUnread());
}

void MailCellLayer::showTitle(const MailItem& mail) {
    Label& title = label("lab_tittle");
    title.setText(mail.tabTitle());
    // The colour is reset first, since the row may still be green or red from a battle report it
    // showed before.
    title.setColor(palette::text);
    if (mail.messageType() != MessageType::MAIL_BATTLE_RESULT || !mail.record().has_battleresult()) return;
    title.setColor(mail.record().battleresult().win() ? palette::green : palette::red);
}

void MailCellLayer::refreshView() {
    const auto& mails = sharedMgr<MailMgr>().maillist();
    const auto mail = mails.find(data_.mailID);
    // A mail that is no longer in the list counts as read, so its mark is hidden.
    image("img_read").setVisible(mail != mails.end() && mail->second.isUnread());
}

void MailCellLayer::setCheckBoxState(bool state) {
    checkBox("btn_check").setButtonSelected(state);
}

}  // namespace lantern
