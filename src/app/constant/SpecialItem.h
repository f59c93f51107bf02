#pragma once

/// Items with a fixed role in the client.
namespace lantern::SpecialItem {

inline constexpr int REGRET_PORTIAL = 102000;        ///< Resets a hero's skill points.
inline constexpr int DAILY_PORTIAL = 102001;         ///< Refreshes the daily quests.
inline constexpr int ALLIANCE_PORTIAL = 102002;      ///< Refreshes the alliance quests.
inline constexpr int RANDOM_PORTIAL = 102003;        ///< Moves the city to a random place.
inline constexpr int SENIOR_PORTIAL = 102004;        ///< Moves the city to a chosen place.
inline constexpr int PLAYER_CHANGE_NAME = 102005;    ///< Renames the player.
inline constexpr int CITY_CHANGE_NAME = 102007;      ///< Renames the city.
inline constexpr int ALLIANCE_CHANGE_NAME = 102010;  ///< Renames the alliance.
inline constexpr int HERO_REVIVE = 102015;           ///< Brings a hero back from the cemetery.
inline constexpr int GOLD_MINE_PLAN = 102016;        ///< Needed to build the gold mine.
inline constexpr int ALTAR_PLAN = 102017;            ///< Needed to build the altar.
inline constexpr int PRISON_PLAN = 102018;           ///< Needed to build the prison.
inline constexpr int WAR_HALL_PLAN = 102019;         ///< Needed to build the war hall.
inline constexpr int RALLY_SLOT = 102020;            ///< Opens a further slot of a rally.
inline constexpr int DEMOLITION = 102021;            ///< Pulls a building down at once.
inline constexpr int TOWN_PORTIAL = 102025;          ///< An ordinary item.

// The goods of the general shop that sell one of them.
inline constexpr int SHOP_REGRET_PORTIAL = 120011;
inline constexpr int SHOP_DAILY_PORTIAL = 120012;
inline constexpr int SHOP_ALLIANCE_PORTIAL = 120013;
inline constexpr int SHOP_SENIOR_PORTIAL = 120015;
inline constexpr int SHOP_DEMOLITION = 120033;

}  // namespace lantern::SpecialItem
