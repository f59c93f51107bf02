#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/globalcmd/Families.h"

// Chat does without Protocol Buffers: a body is its struct's fields, raw and in the order declared.
namespace lantern {

inline constexpr std::uint8_t ACTION_BACK_FAILED = 0;
inline constexpr std::uint8_t ACTION_BACK_SUCCESS = 1;

/// What stands beside the text of a line, and closes both its request and its delivery.
struct ChatMarks {
    std::uint8_t vipLevel = 0;
    /// The ChatCate of a system line; 0 for a player's.
    int messageId = 0;
    bool vipActivation = false;
    std::string allianceName;
    /// Both 0 without an alliance.
    int alliancePost = 0;
    int allianceID = 0;
    int icon = 0;
};

/// A line that the player sends. The marks follow its own fields.
struct ChatRequest : ChatMarks {
    std::uint8_t chatType = 0;
    int receiver = 0;
    std::string name;
    std::string content;

    void writeTo(CommandMessage& message) const;
    void readFrom(CommandMessage& message);
};

/// A line that the server delivers. The marks follow its own fields.
struct ChatLine : ChatMarks {
    std::uint8_t chatType = 0;
    /// The sender, or the player whom a system line tells of.
    int playerID = 0;
    std::string name;
    /// Of a system line, comma-separated fields.
    std::string content;
    std::string sendTime;

    void writeTo(CommandMessage& message) const;
    void readFrom(CommandMessage& message);
};

/// The byte that opens every reply. It has no room for an error code.
struct ChatResult {
    std::uint8_t result = ACTION_BACK_SUCCESS;

    bool succeeded() const { return result == ACTION_BACK_SUCCESS; }
    void setError(int) { result = ACTION_BACK_FAILED; }
};

struct ChatDelivery : ChatResult {
    ChatLine line;

    void writeTo(CommandMessage& message) const;
    void readFrom(CommandMessage& message);
};

struct ChatCache : ChatResult {
    std::vector<ChatLine> cacheList;

    void writeTo(CommandMessage& message) const;
    void readFrom(CommandMessage& message);
};

/// The ban applies when the result is `ACTION_BACK_FAILED`.
struct ChatBanNotice : ChatResult {
    std::uint8_t chatType = 0;
    int playerID = 0;
    std::string name;
    std::string beginTime;
    std::string endTime;

    void writeTo(CommandMessage& message) const;
    void readFrom(CommandMessage& message);
};

/// A player whose lines the server holds back.
struct ShieldEntry {
    int playerID = 0;
    std::string name;

    void writeTo(CommandMessage& message) const;
    void readFrom(CommandMessage& message);
};

struct ShieldAdded : ChatResult {
    std::uint8_t chatType = 0;
    ShieldEntry entry;

    void writeTo(CommandMessage& message) const;
    void readFrom(CommandMessage& message);
};

struct ShieldList : ChatResult {
    std::uint8_t chatType = 0;
    std::vector<ShieldEntry> shieldList;

    void writeTo(CommandMessage& message) const;
    void readFrom(CommandMessage& message);
};

struct LiftShieldRequest {
    int playerID = 0;

    void writeTo(CommandMessage& message) const { message.WriteInt(playerID); }
    void readFrom(CommandMessage& message) { playerID = message.ReadInt(); }
};

struct ShieldLifted : ChatResult {
    std::uint8_t chatType = 0;
    int playerID = 0;

    void writeTo(CommandMessage& message) const;
    void readFrom(CommandMessage& message);
};

LANTERN_COMMAND(CMD_GAME_CHAT, 1, CTS_USER_CHAT, ChatRequest);
/// The echo of the player's own line, and the way every other line arrives.
LANTERN_COMMAND(CMD_GAME_CHAT, 2, STC_USER_CHAT_BACK, ChatDelivery);
LANTERN_COMMAND(CMD_GAME_CHAT, 3, STC_USER_CHATBAN, ChatBanNotice);

LANTERN_COMMAND(CMD_CHAT_MODULE, 1, CTS_CHAT_CACHE, NoBody);
LANTERN_COMMAND(CMD_CHAT_MODULE, 2, STC_CHAT_CACHE_BACK, ChatCache);
LANTERN_COMMAND(CMD_CHAT_MODULE, 3, CTS_SHIELD_ONE_CHAT, ShieldEntry);
LANTERN_COMMAND(CMD_CHAT_MODULE, 4, STC_SHIELD_ONE_CHAT_BACK, ShieldAdded);
LANTERN_COMMAND(CMD_CHAT_MODULE, 5, CTS_LOAD_SHIELD_LIST, NoBody);
LANTERN_COMMAND(CMD_CHAT_MODULE, 6, STC_LOAD_SHIELD_LIST_BACK, ShieldList);
LANTERN_COMMAND(CMD_CHAT_MODULE, 7, CTS_RELIEVE_SHIELD_CHAT, LiftShieldRequest);
LANTERN_COMMAND(CMD_CHAT_MODULE, 8, STC_RELIEVE_SHIELD_CHAT_BACK, ShieldLifted);

}  // namespace lantern
