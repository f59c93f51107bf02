#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/constant/WholeDefine.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The line to write in and its send button, under the chat and on a player's comment board. It checks and
/// cleans the text, masks banned words, and lets a line go at most every five seconds. It shows the chat ban
/// whenever one is announced; the server decides whether a banned player speaks.
class InputFieldLayer : public LayoutView {
public:
    static constexpr std::size_t maxLength = 160;

    InputFieldLayer();

    /// The send button's caption, "chat_send" without one.
    void setTitle(std::optional<std::string> sendText);
    /// Also says to whom the line goes, in the empty field.
    void setChannel(ChatType channel);
    /// From now on an accepted text goes here in place of the chat; `placeholder` is the empty field's text.
    void setBtnCallBack(std::function<void(const std::string&)> callback, const std::string& placeholder);
    /// What the send button does: checks, cleans and masks the typed line, and sends it, or says why not.
    void sendMsg();

private:
    void refuse(std::string_view title, std::string_view content) const;
    void ChatBanTip() const;

    std::int64_t sendTime_ = 0;
    ChatType channel_ = ChatType::COUNTRY_CHAT;
    std::function<void(const std::string&)> callback_;
};

}  // namespace lantern
