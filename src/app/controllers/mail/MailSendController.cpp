/*
 * Runs the form for writing a mail. Each edit goes through check, which updates the character
 * count and enables the send button only when both fields hold more than white space. Sending
 * filters the texts, tests the results again and hands them to the mail manager, whose event
 * closes the form or leaves it for another try. The line of receivers is drawn apart from this,
 * and again whenever a receiver's record changes.
 */
#include "app/controllers/mail/MailSendController.h"

#include <fmt/core.h>
#include <algorithm>

#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/logic/ErrHandle.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

bool hasWords(std::string_view text) {
    // isspace is undefined for negative values, and the bytes of letters beyond ASCII may be
    // negative as char, hence the cast. Empty text has no letter to find and gives false.
    return std::ranges::any_of(text,
                               [](char letter) { return !std::isspace(static_cast<unsigned char>(letter)); });
}

}  // namespace

void MailSendController::viewDidLoad() {
    setTitle(route_.title.value_or(i18n("mail_tittle")));
    // form_ must be set before anything below, as check, send and showReceivers all reach their
    // widgets through it.
    form_ = &list("list_rows").addRow<LayoutView>("you_jian_1.json");
    for (const char* name : {"txt_tittle", "txt_content"}) {
        UIInput& field = form_->field(name);
        field.onChanged([this](const std::string&) { check(); });
        field.onEnded([this](const std::string&) { check(); });
    }
    onClick(form_->button("btn_send"), [this] { send(); });
    listen(sharedMgr<MailMgr>(), [this](const MailSentEvent& sent) {
        // An accepted mail closes the form; a refused one keeps both texts, and check sets the
        // button from them again.
        if (sent.accepted)
            close();
        else
            check();
    });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && isReceiver(event.PlayerID)) showReceivers();
    });
    showReceivers();
    check();
}

void MailSendController::viewDidDisappear() {
    // Editing is ended in both fields, so that neither keeps the input once the screen has gone.
    form_->field("txt_tittle").endEditing();
    form_->field("txt_content").endEditing();
}

bool MailSendController::isReceiver(int playerID) const {
    return std::ranges::find(route_.receivers, playerID) != route_.receivers.end();
}

void MailSendController::showReceivers() {
    std::string line = i18n("mail_receive");
    for (std::size_t index = 0; index < route_.receivers.size(); ++index) {
        const int playerID = route_.receivers[index];
        const auto* player = sharedMgr<OtherMgr>().GetPlayerData(playerID);
        // An unknown player stands as the number: for receivers 7 and 9, with only 9 known, the
        // line reads 7, the comma and then the name of 9.
        line += player ? player->playername() : std::to_string(playerID);
        if (index + 1 < route_.receivers.size()) line += "，";
    }
    setShortenedText(form_->label("lab_receive"), line);
}

void MailSendController::check() {
    const std::string& title = form_->field("txt_tittle").getText();
    const std::string& content = form_->field("txt_content").getText();
    // With 12 characters typed and a limit of 500 the label reads "12/500".
    form_->label("lab_count")
        .setText(fmt::format("{}/{}", calcCharCount(content), form_->field("txt_content").maxLength()));
    form_->button("btn_send").setButtonEnabled(hasWords(title) && hasWords(content));
}

void MailSendController::send() {
    const PlayerLT& words = lookup<PlayerLT>();
    const std::string title = words.CheckLeachKeyWord(form_->field("txt_tittle").getText()).text;
    const std::string content = words.CheckLeachKeyWord(form_->field("txt_content").getText()).text;
    // The button was enabled by the raw text, but the filter may have changed it, so emptiness is
    // tested on what would really be sent.
    if (title.empty() || content.empty())
        return ErrHandle::PopupTip({.content = i18n("tip_error_title_content_null")});
    // The content is checked with Lines::Many, while the title gets the function's default; either
    // one failing stops the mail with a tip.
    if (!isSoundMessage(title) || !isSoundMessage(content, Lines::Many))
        return ErrHandle::PopupTip({.content = i18n("content_hidden_marks")});
    sharedMgr<MailMgr>().SendMail({.title = title, .content = content, .receivers = route_.receivers});
}

}  // namespace lantern
