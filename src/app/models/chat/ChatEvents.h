#pragma once

#include <memory>

namespace lantern {

struct ChatMessage;

/// From ChatMgr: a line has been added. One more, without a line, follows the answer to the cache request.
struct ChatEvent {
    std::shared_ptr<const ChatMessage> msg;
};

namespace ViewEventEnum {

/// The player has been banned from the chat; ChatMgr holds the notice.
struct event_chat_ban {};

}  // namespace ViewEventEnum
}  // namespace lantern
