#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

struct ChatRoute {
    ChatType channel = ChatType::COUNTRY_CHAT;
};

namespace ViewEventEnum {

/// The chat screen has changed to the tab of this channel.
struct event_chat_channel_change {
    ChatType channel;
};

/// A line has arrived on a channel that the chat screen does not show.
struct event_chat_new_content {
    ChatType channel;
};

}  // namespace ViewEventEnum

}  // namespace lantern
