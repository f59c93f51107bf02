/*
 * Turns typed text into a post for the board that `aid_` names. Each edit passes through
 * `onField`, which updates the length counter and decides whether the send button can be tapped. A
 * tap runs `post`, which checks the text again before handing it to the manager, and the screen
 * then stays open until the success event arrives.
 */
#include "app/controllers/alliance/InputAllianceDiscussController.h"

#include <fmt/core.h>

#include "app/config/TextRules.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

namespace {

// False for empty text or blanks alone, such as two spaces and a line break. The bytes are taken
// as unsigned because `std::isspace` is undefined for negative values, which the bytes of
// non-ASCII text can be.
bool hasWords(const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char c) { return !std::isspace(c); });
}

}  // namespace

void InputAllianceDiscussController::viewDidLoad() {
    setTitle(i18n("input_discuss"));
    UIPushButton& send = button("btn_post");
    send.setButtonEnabled(false);
    onClick(send, [this] { post(); });
    UIInput& box = field("textfield");
    box.onChanged([this](const std::string&) { onField(); });
    box.onEnded([this](const std::string&) { onField(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_leave_message_board_success&) { close(); });
}

void InputAllianceDiscussController::onCleanup() {
    field("textfield").endEditing();
    SimpleControllerBase::onCleanup();
}

void InputAllianceDiscussController::onField() {
    const UIInput& box = field("textfield");
    label("lab_len").setText(fmt::format("{}/{}", calcCharCount(box.getText()), box.maxLength()));
    button("btn_post").setButtonEnabled(hasWords(box.getText()));
}

void InputAllianceDiscussController::post() {
    const std::string& text = field("textfield").getText();
    if (!hasWords(text)) return;
    // A refused text stays in the field, so the player can correct it.
    if (!isSoundMessage(text, Lines::Many))
        return ErrHandle::PopupTip({.content = i18n("content_hidden_marks")});
    sharedMgr<AllianceExtMgr>().LeaveAllianceMessage(text, aid_);
}

}  // namespace lantern
