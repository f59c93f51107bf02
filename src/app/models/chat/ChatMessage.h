#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Chat.h"

namespace lantern {

/// A chat line, ready to be shown. The `content` of a system line is a sentence in the game's language.
struct ChatMessage : ChatLine {
    explicit ChatMessage(const ChatLine& line);

    ChatType type() const { return ChatType{chatType}; }
    bool isSystem() const { return type() == ChatType::SYSTEM_MESSAGE_CHAT; }

    /// Seconds since 1970. A line whose send time cannot be read counts as sent when it arrived.
    std::int64_t beginTimestamp = 0;
    /// The fields of a system line as they came.
    std::vector<std::string> table_content;

private:
    void InitSystemChat();
};

/// Shared between the manager, its channel lists and the rows that show them.
using ChatMessages = std::vector<std::shared_ptr<const ChatMessage>>;

}  // namespace lantern
