#pragma once

#include <cstdint>

#include "protocol/globalcmd/Families.h"

namespace lantern {

struct RechargeRequest {
    int id = 0;

    void writeTo(CommandMessage& message) const { message.WriteInt(id); }
    void readFrom(CommandMessage& message) { id = message.ReadInt(); }
};

/// How a payment ended. A refusal carries only its code, which has one byte; an unknown result carries
/// nothing.
struct RechargeResult {
    static constexpr std::uint8_t Refused = 0;
    static constexpr std::uint8_t Credited = 1;

    std::uint8_t result = Refused;
    std::uint8_t err = 0;
    int id = 0;
    int gold = 0;

    void setError(int code) { *this = {.result = Refused, .err = static_cast<std::uint8_t>(code)}; }

    void writeTo(CommandMessage& message) const {
        message.WriteByte(result);
        if (result == Refused) message.WriteByte(err);
        if (result != Credited) return;
        message.WriteInt(id);
        message.WriteInt(gold);
    }

    void readFrom(CommandMessage& message) {
        result = message.ReadByte();
        if (result == Refused) err = message.ReadByte();
        if (result != Credited) return;
        id = message.ReadInt();
        gold = message.ReadInt();
    }
};

LANTERN_COMMAND(CMD_GAME_MOREMONEY, 1, CTS_MOREMONEY_RECHARGE, RechargeRequest);
// Also pushed when a payment made on a phone has reached the server.
LANTERN_COMMAND(CMD_GAME_MOREMONEY, 2, STC_MOREMONEY_RECHARGE_BACK, RechargeResult);

}  // namespace lantern
