/*
 * Carries a typed line from the field to its receiver: emoji are filtered, a chain of checks may
 * refuse it, banned words are masked, and the result goes to the callback if one is set, otherwise
 * to the chat on the current channel. A refusal opens a tip and leaves the field as it was, so the
 * player can correct the text. The ban notice runs apart from this path, on its own event.
 */
#include "app/views/chat/InputFieldLayer.h"

#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/models/ModuleMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/util/rules/filterEmoji.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "base/Runtime.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

std::int64_t now() {
    return runtime().clock.seconds();
}

}  // namespace

// The earliest time for sending starts at the present second, so the first line needs no wait.
InputFieldLayer::InputFieldLayer() : LayoutView("dui_hua_shu_ru.json"), sendTime_(now()) {
    field("txt_input").setMaxLength(maxLength);
    onClick(button("btn_send"), [this] { sendMsg(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_chat_ban&) { ChatBanTip(); });
}

void InputFieldLayer::setTitle(std::optional<std::string> sendText) {
    button("btn_send").setButtonLabelString(sendText.value_or(i18n("chat_send")));
}

// Once a callback is set, choosing a channel changes only the placeholder, because sendMsg prefers
// the callback.
void InputFieldLayer::setChannel(ChatType channel) {
    channel_ = channel;
    const bool alliance = channel == ChatType::UNION_CHAT;
    field("txt_input").setPlaceHolder(i18n(alliance ? "chat_input_alliance" : "chat_input_default"));
}

void InputFieldLayer::setBtnCallBack(std::function<void(const std::string&)> callback,
                                     const std::string& placeholder) {
    callback_ = std::move(callback);
    field("txt_input").setPlaceHolder(placeholder);
}

void InputFieldLayer::sendMsg() {
    UIInput& input = field("txt_input");
    const std::string typed = filterEmoji(input.getText());
    if (typed.empty()) return refuse("tip_error_title", "content_nil");
    // With a spacing of 5, a line sent at second 100 blocks the next through second 104, and 105
    // is accepted.
    if (now() < sendTime_) return refuse("chat_cooling_title", "chat_cooling_content");

    // Only the part before the first line break goes out. Without a break, find gives npos and
    // substr keeps the whole text.
    const TrimmedText line = trimStr(typed.substr(0, typed.find('\n')));
    if (line.text.size() > maxLength) return refuse("tip_error_title", "content_too_long");
    if (!line.acceptable) return refuse("tip_error_title", "content_wrong_style");
    if (!isSoundMessage(line.text)) return refuse("tip_error_title", "content_hidden_marks");

    const std::string masked = lookup<PlayerLT>().CheckLeachKeyWord(line.text).text;
    if (callback_)
        callback_(masked);
    else
        sharedMgr<ChatMgr>().SendChatMsg(channel_, masked);
    // Reached only by an accepted line, so a refused one neither empties the field nor starts a
    // new wait.
    input.setText("");
    sendTime_ = now() + ChatSpacing;
}

void InputFieldLayer::refuse(std::string_view title, std::string_view content) const {
    openWindow<SimpleTipWindow>({.title = i18n(title), .content = i18n(content)});
}

void InputFieldLayer::ChatBanTip() const {
    const auto& ban = sharedMgr<ChatMgr>().GetChatBan();
    if (!ban) return;
    openWindow<SimpleTipWindow>(
        {.title = i18n("tip_default_title"),
         .content = i18n("chat_ban", {{"begintime", ban->beginTime}, {"endtime", ban->endTime}})});
}

}  // namespace lantern
