/*
 * Registers the loading of the chat cache as a start-up request.
 */
#include "app/logic/startUpRequests.h"
#include "app/models/chat/ChatMgr.h"

namespace lantern {

void addChatStartUp(StartUpRequests& requests) {
    requests.add(6, [] { sharedMgr<ChatMgr>().GetChatCache(); });
}

}  // namespace lantern
