#pragma once

#include <functional>

#include <optional>
#include <string>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/chat/ChatEvents.h"
#include "app/models/chat/ChatMessage.h"

namespace lantern {

/// Keeps every chat line since the game started. The player's own line is added only when the server sends it
/// back. Lines of blocked players are kept too: it is for the screens to ask CommentMgr.
class ChatMgr : public Manager {
public:
    ChatMgr();
    /// The last ban notice stays.
    void Refresh() override;

    /// Whether a line, or the answer to the cache request, has arrived.
    bool statu() const { return statu_; }
    /// All channels, in the order of arrival.
    const ChatMessages& chatList() const { return chatList_; }
    /// The kingdom's lines and the system lines, earliest first.
    ChatMessages GetWorldChat() const;
    /// The lines of the player's alliance, earliest first; none while its record is not held.
    ChatMessages GetAllianceChat() const;
    /// The last line of one of the two lists above that `wanted` accepts (any line without it), found
    /// without copying the list; null where there is none.
    const ChatMessage* NewestLine(ChatType channel,
                                  const std::function<bool(const ChatMessage&)>& wanted = {}) const;
    const std::optional<ChatBanNotice>& GetChatBan() const { return chatBan_; }
    const std::vector<ShieldEntry>& shieldList() const { return shieldList_; }

    void SendChatMsg(ChatType chatType, const std::string& text);
    void GetChatCache();
    /// Kept: the chat's own block list, which no screen uses; players are blocked through the comment
    /// board's black list, which the chat screens consult.
    void ShieldSomebody(int playerID, const std::string& name);
    /// Kept: as above.
    void GetShieldList();
    void RelivevShield(int playerID);

private:
    void SendChatMsgRsp(const ChatDelivery& reply);
    void ChatBanRsp(const ChatBanNotice& notice);
    void GetChatCacheRsp(const ChatCache& reply);
    void ShieldSomebodyRsp(const ShieldAdded& reply);
    void GetShieldListRsp(const ShieldList& reply);
    void RelivevShieldRsp(const ShieldLifted& reply);
    void AddChat(const ChatLine& line);

    ChatMessages chatList_;
    std::vector<ShieldEntry> shieldList_;
    std::optional<ChatBanNotice> chatBan_;
    bool statu_ = false;
};

}  // namespace lantern
