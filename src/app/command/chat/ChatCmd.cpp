/*
 * Sends the chat requests through the shared message layer. Blocking a player sends both ID and
 * name, while lifting the block needs only the ID.
 */
#include "app/command/chat/ChatCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/Chat.h"

namespace lantern::ChatCmd {

void sendChatInfo(const ChatRequest& line) {
    send(CTS_USER_CHAT, line);
}

void sendChatCache() {
    send(CTS_CHAT_CACHE);
}

void sendShieldSomebody(int playerID, const std::string& name) {
    send(CTS_SHIELD_ONE_CHAT, {playerID, name});
}

void sendShieldList() {
    send(CTS_LOAD_SHIELD_LIST);
}

void sendRelieveShield(int playerID) {
    send(CTS_RELIEVE_SHIELD_CHAT, {playerID});
}

}  // namespace lantern::ChatCmd
