#pragma once

#include "app/constant/WholeDefine.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

struct ChatMessage;

/// Shows the newest line of the kingdom's or the alliance's chat. A swipe changes the channel and a tap opens
/// the chat; neither works before the first lines have arrived.
class ChatStrip : public LayoutView {
public:
    ChatStrip();

private:
    void bindTouches();
    void openChat() const;
    void showChannel(ChatType channel);
    void updateLastChatData();
    /// Null empties the strip.
    void setChatContent(const ChatMessage* line);
    void showDot(std::optional<ChatType> channel);

    ChatType channel_ = ChatType::COUNTRY_CHAT;
};

}  // namespace lantern
