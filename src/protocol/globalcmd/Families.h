/*
 * Numbers the command families that the other headers of this folder pass as the first argument of
 * LANTERN_COMMAND. Two bases, 0x1100 and 0x1200, each carry a run of offsets, and one family
 * stands outside both with a number written in full. Client and server must agree on each value,
 * so a family keeps its number once it is in use.
 */
#pragma once

#include "protocol/Command.h"

// The command families. Each has a header in this folder with its actions: they restart at 1, a request n is
// answered by n + 1, and a push has a number of its own.
namespace lantern {

// The bases lie 0x100 apart, so an offset on the first must stay below 256 or it would run into
// the second range.
inline constexpr int CMD_GAME_PUBLIC_BEGIN = 0x1100;
inline constexpr int CMD_GAME_LOGIC_BEGIN = 0x1200;

// Belongs to neither range; its one action, in Login.h, is numbered 0.
inline constexpr int CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF = 0x200E;

inline constexpr int CMD_GAME_LOGIN = CMD_GAME_PUBLIC_BEGIN + 1;
inline constexpr int CMD_GAME_INIT = CMD_GAME_PUBLIC_BEGIN + 2;
inline constexpr int CMD_GAME_CHAT = CMD_GAME_PUBLIC_BEGIN + 3;
inline constexpr int CMD_GAME_MAIL = CMD_GAME_PUBLIC_BEGIN + 4;
inline constexpr int CMD_GAME_PLAYER_CHECK = CMD_GAME_PUBLIC_BEGIN + 5;
inline constexpr int CMD_GAME_ALLIANCE = CMD_GAME_PUBLIC_BEGIN + 6;
inline constexpr int CMD_GAME_TASK = CMD_GAME_PUBLIC_BEGIN + 7;
// Carries the steps of the guide, as Guide.h shows; alliances have families of their own.
inline constexpr int CMD_GAME_GUILD = CMD_GAME_PUBLIC_BEGIN + 8;
inline constexpr int CMD_GAME_MOREMONEY = CMD_GAME_PUBLIC_BEGIN + 9;

// Offsets need not be contiguous: they jump from 27 to 42 below. CMD_STORE_HOUSE is 0x1200 + 26 =
// 0x121A.
inline constexpr int CMD_STORE_HOUSE = CMD_GAME_LOGIC_BEGIN + 26;
inline constexpr int CMD_EQUIP_CARD = CMD_GAME_LOGIC_BEGIN + 27;
inline constexpr int CMD_TECHNOLOGY = CMD_GAME_LOGIC_BEGIN + 42;
inline constexpr int CMD_CITY_MODULE = CMD_GAME_LOGIC_BEGIN + 43;
inline constexpr int CMD_CITY_RESOURCE_MODULE = CMD_GAME_LOGIC_BEGIN + 44;
inline constexpr int CMD_TROOP_MODULE = CMD_GAME_LOGIC_BEGIN + 45;
inline constexpr int CMD_NOTITY_MODULE = CMD_GAME_LOGIC_BEGIN + 46;
inline constexpr int CMD_BUFF_MODULE = CMD_GAME_LOGIC_BEGIN + 47;
inline constexpr int CMD_TIMEUPDATE_MODULE = CMD_GAME_LOGIC_BEGIN + 48;
inline constexpr int CMD_HERO_MODULE = CMD_GAME_LOGIC_BEGIN + 49;
inline constexpr int CMD_BLESSING_GIFTS_MODULE = CMD_GAME_LOGIC_BEGIN + 50;
inline constexpr int CMD_ARMY_MODULE = CMD_GAME_LOGIC_BEGIN + 51;
inline constexpr int CMD_WORLD_MAP_MODULE = CMD_GAME_LOGIC_BEGIN + 52;
inline constexpr int CMD_ALLIANCE_MODULE = CMD_GAME_LOGIC_BEGIN + 53;
inline constexpr int CMD_ALLIANCE_MEMBER_MODULE = CMD_GAME_LOGIC_BEGIN + 54;
// Distinct from CMD_GAME_CHAT: this one is 0x1237, the other 0x1103.
inline constexpr int CMD_CHAT_MODULE = CMD_GAME_LOGIC_BEGIN + 55;
inline constexpr int CMD_SHOP_MODULE = CMD_GAME_LOGIC_BEGIN + 56;
inline constexpr int CMD_ROULETTE_MODULE = CMD_GAME_LOGIC_BEGIN + 57;
inline constexpr int CMD_QUEST_MODULE = CMD_GAME_LOGIC_BEGIN + 58;
inline constexpr int CMD_EVENT_MODULE = CMD_GAME_LOGIC_BEGIN + 59;
inline constexpr int CMD_RANK_MODULE = CMD_GAME_LOGIC_BEGIN + 60;
inline constexpr int CMD_COMMENTS_MODULE = CMD_GAME_LOGIC_BEGIN + 61;

}  // namespace lantern
