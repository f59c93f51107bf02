/*
 * Names the numbers that tell properties, rights, categories, catalogues and timed jobs apart, and
 * gathers them in the array `all`. Nothing runs here: other code compares ids with these names,
 * and `bagCates` and `cityResources` pick their own subsets from them. As the constants are plain
 * `int`, the compiler does not notice a category passed where a property is meant. `all` is filled
 * by hand, so a new constant has to be entered there as well. It holds one entry for each name,
 * not for each number, so 2619 stands in it twice.
 */
#pragma once

#include <array>

/// The one id space of properties, rights, categories, catalogues and timed jobs. The same numbers stand in
/// costs, rewards, messages and tables, next to the ids of the objects themselves, so they are plain
/// integers.
namespace lantern::objectCateID {

// Properties of a player.
inline constexpr int SILVER = 341;
// Gold belongs to the player and not to a city: `isCityResource` gives false for 342, but true for
// its neighbour 341, silver.
inline constexpr int GOLD = 342;
// The properties have gaps, here 343 and 344, so counting from the first to the last would meet
// numbers that have no name in this list.
inline constexpr int POWER = 345;
inline constexpr int NAME = 348;
inline constexpr int ICON = 349;
// The hero's properties, 350 to 352, are separate from `HERO`, 1000, which is a category of
// objects.
inline constexpr int HERO_EXP = 350;
inline constexpr int HERO_LV = 351;
inline constexpr int HERO_STATE = 352;
inline constexpr int VIP_EXP = 355;
inline constexpr int VIP_LV = 356;
// Food, wood, stone and ore run from 357 to 360, but silver is 341. The five city resources
// therefore form no range, and `cityResources` has to name them one by one.
inline constexpr int FOOD = 357;
inline constexpr int WOOD = 358;
inline constexpr int STONE = 359;
inline constexpr int ORE = 360;
inline constexpr int LOYAL_POINT = 362;
inline constexpr int SKILL_POINT = 363;
inline constexpr int ALLIANCE_FUND = 364;
inline constexpr int KILLS = 365;
inline constexpr int CHIP_COIN = 366;
inline constexpr int SPEED_UP_TIME = 459;
inline constexpr int ACTIVATION = 500;
inline constexpr int ISFIRST = 505;

// VIP rights.
inline constexpr int RIGHT_DAILY_TASK = 100;
// The five rights, 100 to 104, have the same numbers as `Vip_cate`, so a cast of that enum gives
// these ids and a change on one side must be made on the other. Such small numbers also occur in
// unrelated enums: 101 is `DailyLogin_Bonus` too. A bare number means a right only where a right
// is expected.
inline constexpr int RIGHT_ALLIANCE_TASK = 101;
inline constexpr int RIGHT_AUTO_DAILY_TASK = 102;
inline constexpr int RIGHT_AUTO_ALLIANCE_TASK = 103;
inline constexpr int RIGHT_CONSTRUCT_SPEED_UP = 104;

// Categories of objects. March speed-ups go by two names.
inline constexpr int HERO = 1000;
// The bag shows the four categories from here to `ITEM`, 1001 to 1004. `HERO` before them and
// `PRIVATE_ITEM` after them are not in `bagCates`.
inline constexpr int EQUIPMENT = 1001;
inline constexpr int MATERIAL = 1002;
inline constexpr int GEM = 1003;
inline constexpr int ITEM = 1004;
inline constexpr int PRIVATE_ITEM = 1005;
inline constexpr int AURA = 2001;
// From here to `MONSTER_TIME_BLOCK` the numbers run from 2600 to 2621 without a gap, so a new
// category cannot be squeezed in beside its relatives.
inline constexpr int BUILDING = 2600;
inline constexpr int CITY = 2601;
inline constexpr int ARMY = 2602;
inline constexpr int TRAP_ARMY = 2603;
// This category and the next are shown in the bag, while their neighbours 2603 and 2606 are not.
inline constexpr int BUFF_ITEM = 2604;
inline constexpr int SEEP_UP_ITEM = 2605;
// Research is split into four categories, 2606 to 2609, but has a single timed job,
// `TIME_TECH_RESEARCH`. The id of the job alone does not tell the category.
inline constexpr int ARMY_TECH = 2606;
inline constexpr int FORTIFICATION_TECH = 2607;
inline constexpr int ECONOMY_TECH = 2608;
inline constexpr int HERO_TECH = 2609;
inline constexpr int EMPIRE_TASK = 2610;
// Daily, alliance and online tasks, 2611 to 2613, have their counterparts among the timed jobs in
// 2802 to 2804, in the same order. Empire tasks have none there.
inline constexpr int DAILY_TASK = 2611;
inline constexpr int ALLIANCE_TASK = 2612;
inline constexpr int ONLINE_TASK = 2613;
inline constexpr int CAMP = 2614;
inline constexpr int NPC_CITY = 2615;
// These are not the numbers of `MapBlockCate`, and the order is reversed: monster, resource and
// empty tiles are 2616, 2617 and 2618 here, but 102, 101 and 100 there. Converting needs a case
// for each, not a fixed difference.
inline constexpr int MONSTER_BLOCK = 2616;
inline constexpr int RESOURCE_BLOCK = 2617;
inline constexpr int EMPTY_BLOCK = 2618;
inline constexpr int EXPEDITION_ITEM = 2619;
// Equal to `EXPEDITION_ITEM`, so a `switch` with a case for both names does not compile.
// `bagCates` lists only the other name, yet `isBagCate` accepts this one, because it compares
// numbers. Keep the two equal when either changes.
inline constexpr int MARCH_SPEED_UP_ITME = 2619;
inline constexpr int EVENT_TASK_ITME = 2620;
// Lies apart from the other tiles, so a range test from 2616 to 2618 does not catch it.
inline constexpr int MONSTER_TIME_BLOCK = 2621;

// Packages.
inline constexpr int FOOD_PACKAGE = 2700;
inline constexpr int WOOD_PACKAGE = 2701;
inline constexpr int STONE_PACKAGE = 2702;
inline constexpr int ORE_PACKAGE = 2703;
// Food, wood, stone and ore packages each lie 2343 above their resource, as in 2700 and 357.
// Silver breaks the pattern: 2704 less 2343 is 361, not 341, so a package cannot be turned into
// its resource by subtraction.
inline constexpr int SLIVER_PACKAGE = 2704;
inline constexpr int GOLD_PACKAGE = 2705;
inline constexpr int ANOTHER_PACKAGE = 2706;
inline constexpr int ALLIANCE_GIFT_PACKAGE = 2707;
inline constexpr int CASINO_TOKEN_PACKAGE = 2708;

// Shop catalogues.
inline constexpr int SHOP_ITEM = 2500;
inline constexpr int BUFF_SHOP_ITEM = 2501;
inline constexpr int COIN_EXCHANGE_ITEM = 2502;
inline constexpr int ALLIANCE_FUND_SHOP_ITME = 2503;
inline constexpr int CITY_LV_REWARD_SHOP_ITEM = 2504;
inline constexpr int ALLIANCE_LOYALTY_SHOP_ITEM = 2505;
// The catalogues come in separate runs: after 2505 the numbers go on at 2515, and after 2524 at
// 2550.
inline constexpr int BUILD_PRISON_SHOP_ITEM = 2515;
inline constexpr int BUILD_BATTLE_HALL_SHOP_ITEM = 2516;
inline constexpr int BUILD_TAMPLE_SHOP_ITEM = 2517;
inline constexpr int GEM_GET_MORE_SHOP_ITEM = 2519;
inline constexpr int MATERIAL_GET_MORE_SHOP_ITEM = 2520;
inline constexpr int HERO_GET_EXP_SHOP_ITEM = 2521;
inline constexpr int VIP_GET_EXP_SHOP_ITEM = 2522;
inline constexpr int VIP_ACTIVITY_SHOP_ITEM = 2523;
inline constexpr int BATTLE_SLOT_SHOP_ITEM = 2524;
inline constexpr int GOBLIN_SHOP_ITEM = 2550;
inline constexpr int SALE_SHOP_ITEM = 2551;
inline constexpr int LIMIT_SHOP_ITEM = 2552;
inline constexpr int ISFIRST_SHOP_ITEM = 2553;
// The three revenge shops, 2554 to 2556, stand in the order of `RevengeCate`, whose numbers are 10
// to 12.
inline constexpr int PVPLOST_SHOP_ITEM = 2554;
inline constexpr int HERO_DEATH_SHOP_ITEM = 2555;
inline constexpr int TROOP_DEATH_SHOP_ITEM = 2556;

// Timed jobs.
inline constexpr int TIME_BUILD = 2800;
// The jobs do not follow `QueueType`: research is 2801 here and 3 there, while training troops is
// 2805 here and 2 there. Map them by name.
inline constexpr int TIME_TECH_RESEARCH = 2801;
inline constexpr int TIME_DAILY_QUEST = 2802;
inline constexpr int TIME_ALLIANCE_QUEST = 2803;
inline constexpr int TIME_ONLINE_REWARD = 2804;
inline constexpr int TIME_TRAIN_TROOPS = 2805;
inline constexpr int TIME_TRAIN_TRAP = 2806;
inline constexpr int TIME_EQUIP_MERGE = 2807;
// Marching, scouting and gathering have an id each, 2808 to 2810, where `QueueType` has only
// `MarchQue`.
inline constexpr int TIME_TROOP_MARCH = 2808;
inline constexpr int TIME_SCOUT = 2809;
inline constexpr int TIME_GATHERING = 2810;
// The refresh of the daily quests is a job of its own, distinct from `TIME_DAILY_QUEST`, 2802, and
// the same holds for alliance quests.
inline constexpr int TIME_REFRESH_DAILY_QUEST = 2811;
inline constexpr int TIME_REFRESH_ALLIANCE_QUEST = 2812;
inline constexpr int TIME_CURE_TROOPS = 2813;
inline constexpr int TIME_PRODUCE_RESOURCE = 2814;
inline constexpr int TIME_ALLIANCE_EVENT = 2815;
inline constexpr int TIME_SOLO_EVENT = 2816;
// The last of an unbroken run from 2800, so 2818 is the next number that no job here uses.
inline constexpr int TIME_BUFF = 2817;

// The key of an item's use condition whose value names the screen to open.
inline constexpr int PAGE_JUMP = 5000;

/// Every member above.
inline constexpr std::array all{SILVER,
                                GOLD,
                                POWER,
                                NAME,
                                ICON,
                                HERO_EXP,
                                HERO_LV,
                                HERO_STATE,
                                VIP_EXP,
                                VIP_LV,
                                FOOD,
                                WOOD,
                                STONE,
                                ORE,
                                LOYAL_POINT,
                                SKILL_POINT,
                                ALLIANCE_FUND,
                                KILLS,
                                CHIP_COIN,
                                SPEED_UP_TIME,
                                ACTIVATION,
                                ISFIRST,
                                RIGHT_DAILY_TASK,
                                RIGHT_ALLIANCE_TASK,
                                RIGHT_AUTO_DAILY_TASK,
                                RIGHT_AUTO_ALLIANCE_TASK,
                                RIGHT_CONSTRUCT_SPEED_UP,
                                HERO,
                                EQUIPMENT,
                                MATERIAL,
                                GEM,
                                ITEM,
                                PRIVATE_ITEM,
                                AURA,
                                BUILDING,
                                CITY,
                                ARMY,
                                TRAP_ARMY,
                                BUFF_ITEM,
                                SEEP_UP_ITEM,
                                ARMY_TECH,
                                FORTIFICATION_TECH,
                                ECONOMY_TECH,
                                HERO_TECH,
                                EMPIRE_TASK,
                                DAILY_TASK,
                                ALLIANCE_TASK,
                                ONLINE_TASK,
                                CAMP,
                                NPC_CITY,
                                MONSTER_BLOCK,
                                RESOURCE_BLOCK,
                                EMPTY_BLOCK,
                                EXPEDITION_ITEM,
                                MARCH_SPEED_UP_ITME,
                                EVENT_TASK_ITME,
                                MONSTER_TIME_BLOCK,
                                FOOD_PACKAGE,
                                WOOD_PACKAGE,
                                STONE_PACKAGE,
                                ORE_PACKAGE,
                                SLIVER_PACKAGE,
                                GOLD_PACKAGE,
                                ANOTHER_PACKAGE,
                                ALLIANCE_GIFT_PACKAGE,
                                CASINO_TOKEN_PACKAGE,
                                SHOP_ITEM,
                                BUFF_SHOP_ITEM,
                                COIN_EXCHANGE_ITEM,
                                ALLIANCE_FUND_SHOP_ITME,
                                CITY_LV_REWARD_SHOP_ITEM,
                                ALLIANCE_LOYALTY_SHOP_ITEM,
                                BUILD_PRISON_SHOP_ITEM,
                                BUILD_BATTLE_HALL_SHOP_ITEM,
                                BUILD_TAMPLE_SHOP_ITEM,
                                GEM_GET_MORE_SHOP_ITEM,
                                MATERIAL_GET_MORE_SHOP_ITEM,
                                HERO_GET_EXP_SHOP_ITEM,
                                VIP_GET_EXP_SHOP_ITEM,
                                VIP_ACTIVITY_SHOP_ITEM,
                                BATTLE_SLOT_SHOP_ITEM,
                                GOBLIN_SHOP_ITEM,
                                SALE_SHOP_ITEM,
                                LIMIT_SHOP_ITEM,
                                ISFIRST_SHOP_ITEM,
                                PVPLOST_SHOP_ITEM,
                                HERO_DEATH_SHOP_ITEM,
                                TROOP_DEATH_SHOP_ITEM,
                                TIME_BUILD,
                                TIME_TECH_RESEARCH,
                                TIME_DAILY_QUEST,
                                TIME_ALLIANCE_QUEST,
                                TIME_ONLINE_REWARD,
                                TIME_TRAIN_TROOPS,
                                TIME_TRAIN_TRAP,
                                TIME_EQUIP_MERGE,
                                TIME_TROOP_MARCH,
                                TIME_SCOUT,
                                TIME_GATHERING,
                                TIME_REFRESH_DAILY_QUEST,
                                TIME_REFRESH_ALLIANCE_QUEST,
                                TIME_CURE_TROOPS,
                                TIME_PRODUCE_RESOURCE,
                                TIME_ALLIANCE_EVENT,
                                TIME_SOLO_EVENT,
                                TIME_BUFF,
                                PAGE_JUMP};

}  // namespace lantern::objectCateID
