/*
 * Declares the commands that bring a player in and the one that throws a player out. The login
 * exchange uses a protobuf message, whereas the gateway check uses plain structs that write and
 * read their own fields.
 */
#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/LoginPB.pb.h"

namespace lantern {

/// Presents the role and the key that the login reply gave.
struct GatewayCheck {
    int roleid = 0;
    int validatekey = 0;

    // The fields have no tags on the wire, so readFrom must take them in this same order and
    // width.
    void writeTo(CommandMessage& message) const {
        message.WriteInt(roleid);
        message.WriteInt(validatekey);
    }

    void readFrom(CommandMessage& message) {
        roleid = message.ReadInt();
        validatekey = message.ReadInt();
    }
};

// Holds the gateway's verdict on a GatewayCheck, a single byte on the wire.
struct GatewayAnswer {
    /// 0 is a refusal; anything else has passed.
    std::uint8_t result = 0;

    void writeTo(CommandMessage& message) const { message.WriteByte(result); }
    void readFrom(CommandMessage& message) { result = message.ReadByte(); }
};

LANTERN_COMMAND(CMD_GAME_LOGIN, 1, CTS_ACTION_LOGIN, NCLogin::LoginPB);
LANTERN_COMMAND(CMD_GAME_LOGIN, 2, STC_ACTION_LOGIN_BACK, NCLogin::LoginPB);

LANTERN_COMMAND(CMD_GAME_PLAYER_CHECK, 1, CTS_ACTION_PLAYER_CHECK_REQUEST, GatewayCheck);
LANTERN_COMMAND(CMD_GAME_PLAYER_CHECK, 2, STC_ACTION_PLAYER_CHECK_BACK, GatewayAnswer);

// Uses action 0, unlike the other families, whose actions start at 1.
LANTERN_COMMAND(CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF, 0, STC_KICKED_OFF, NoBody);

}  // namespace lantern
