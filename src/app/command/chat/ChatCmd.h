#pragma once

#include <string>

namespace lantern {
struct ChatRequest;
}

/// Builds the requests of the chat. Their raw fields lie with the commands, in protocol/globalcmd/Chat.h.
namespace lantern::ChatCmd {

void sendChatInfo(const ChatRequest& line);
void sendChatCache();
void sendShieldSomebody(int playerID, const std::string& name);
void sendShieldList();
void sendRelieveShield(int playerID);

}  // namespace lantern::ChatCmd
