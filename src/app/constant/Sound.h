/*
 * Names the sound effects as compile-time views of string literals, which stay valid for the whole
 * run and need no allocation. The value, not the constant's name, picks the file, so a renamed
 * file needs its string changed here.
 */
#pragma once

#include <string_view>

/// The sound effects, each the name of its file without ".mp3".
namespace lantern::Sound {

inline constexpr std::string_view BATTLE = "battle";
inline constexpr std::string_view BUILD = "build";
inline constexpr std::string_view BUILDING_CHANGE = "building_change";
inline constexpr std::string_view BUILDING_UPGRADE = "building_upgrade";
inline constexpr std::string_view BURNING = "burning";
// With the ending added this becomes "button_common.mp3".
inline constexpr std::string_view BUTTON_COMMON = "button_common";
inline constexpr std::string_view CATTLE = "cattle";
inline constexpr std::string_view EQUIP_GEMS = "equip_gems";
inline constexpr std::string_view EXPEDITION = "expedition";
inline constexpr std::string_view FARMER = "farmer";
// The constants mix two styles of name, but the strings are all lower case with underscores.
inline constexpr std::string_view GetGold = "get_gold";
inline constexpr std::string_view IRON_CHAIN = "iron_chain";
inline constexpr std::string_view Lose = "lose";
inline constexpr std::string_view MAN = "man";
inline constexpr std::string_view Mail = "mail";
// A different sound from PutIntoBag on the next line; the names are easily confused, but "put_bag"
// and "put_into_bag" are two files.
inline constexpr std::string_view PUT_BAG = "put_bag";
inline constexpr std::string_view PutIntoBag = "put_into_bag";
inline constexpr std::string_view RouletteBegin = "roulette_begin";
inline constexpr std::string_view RouletteEnd = "roulette_end";
inline constexpr std::string_view SHEEP = "sheep";
inline constexpr std::string_view SOLDIER = "soldier";
inline constexpr std::string_view ShowGood = "show_good";
inline constexpr std::string_view TimeOver = "time_over";
inline constexpr std::string_view Victory = "victory";
inline constexpr std::string_view WOMEN = "women";

}  // namespace lantern::Sound
