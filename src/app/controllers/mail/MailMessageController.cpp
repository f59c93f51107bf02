#include "app/controllers/mail/MailMessageController.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/translation.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

void MailMessageController::viewDidLoad() {
    setTitle(i18n("btn_title_message"));
    const MailItem* mail = sharedMgr<MailMgr>().GetMailItem(mailID_);
    if (!mail) return close();
    message_ = &list("list_rows").addRow<LayoutView>("mail_message.json");
    message_->label("lab_tittle").setText(mail->tabSubTitle());
    message_->label("lab_content").setText(mail->content());
    onClick(message_->button("btn_translate"), [this] { Translate(); });
    onClick(message_->button("btn_reply"), [this] { reply(); });
    onClick(message_->button("btn_delete"), [this] { remove(); });
}

/// The mail's title and text as they came are what is translated, every time. Going back to them drops the
/// answers still to come, which would otherwise replace them.
void MailMessageController::Translate() {
    const MailItem* mail = sharedMgr<MailMgr>().GetMailItem(mailID_);
    if (!mail) return;
    translation_.cancel();
    titleTranslation_.cancel();
    if (!isTranslate_) {
        isTranslate_ = true;
        message_->label("lab_tittle").setText(mail->tabSubTitle());
        message_->label("lab_content").setText(mail->content());
        return;
    }
    isTranslate_ = false;
    if (mail->record().sender() == sharedMgr<PlayerMgr>().GetPlayerid()) return;
    message_->label("lab_content").setText(i18n("chat_translate"));
    translation_ = keep(requestTranslation(
        mail->content(), {}, [this, original = mail->content()](std::optional<std::string> translation) {
            if (!translation) isTranslate_ = true;
            message_->label("lab_content").setText(translation.value_or(original));
        }));
    // A mail without a title of its own shows the game's words for that, already in the player's language.
    if (mail->record().title().empty()) return;
    titleTranslation_ =
        keep(requestTranslation(mail->tabSubTitle(), {}, [this](std::optional<std::string> title) {
            if (title) message_->label("lab_tittle").setText(*title);
        }));
}

void MailMessageController::reply() {
    const MailItem* mail = sharedMgr<MailMgr>().GetMailItem(mailID_);
    if (!mail) return;
    openScreen(MailSendRoute{.title = i18n("btn_reply_mail"), .receivers = {mail->record().sender()}});
}

void MailMessageController::remove() {
    sharedMgr<MailMgr>().DeleteMail({mailID_});
    close();
}

}  // namespace lantern
