#pragma once

#include <array>

#include "app/constant/IdRange.h"
#include "app/constant/SpecialItem.h"

namespace lantern {

// The closed sets that client and server share. Their numbers travel in messages and stand in tables.

/// What a module event tells of its subject.
enum class OperateType {
    ADD = 0,
    CHANGE = 1,
    REMOVE = 2,
    REFRESHLIST = 3,
};

/// The kinds of timed job; `MoonBayProQue` is prayer.
enum class QueueType {
    NoDefineQue = 0,
    BuildingProQue = 1,
    ArmyProQue = 2,
    TechProQue = 3,
    TrapProQue = 4,
    EquipMergeProQue = 5,
    MarchQue = 6,
    CureProQue = 7,
    OnlineQuestProQue = 8,
    DailyQuestProQue = 9,
    AllianceQuestProQue = 10,
    MoonBayProQue = 11,
};

/// How a job is paid: with resources and a wait, with gold at once, or with gold for what is missing.
enum class ProductionMode {
    PM_Resources = 0,
    PM_Instant = 1,
    PM_Replace = 2,
};

/// The quality grades of items, equipment and troops.
enum class Colors {
    WHITE = 210,
    GREEN = 211,
    BLUE = 212,
    PURPLE = 213,
    ORANGE = 214,
    RED = 215,
};

/// 1 for white up to 6 for red.
constexpr int qualityLevel(Colors color) {
    return static_cast<int>(color) - static_cast<int>(Colors::WHITE) + 1;
}

/// The chat channels.
enum class ChatType {
    WORLD_CHAT = 0,
    COUNTRY_CHAT = 1,
    UNION_CHAT = 2,
    PERSONAL_CHAT = 3,
    SYSTEM_MESSAGE_CHAT = 4,
};

/// What a system chat line reports. A player's own line carries 0, so no kind has that number.
enum class ChatCate {
    MergeGemstone = 1,
    MergeMaterial = 2,
    MergeEquipment = 3,
    GatherMaterial = 4,
    KillSaveGem = 5,
    OpenMaterial = 6,
    OpenGem = 7,
    CompleteQuest = 8,
    KillMonster = 9,
    BlessingGift = 10,
    Roulette_NoColor = 11,
};

/// The state of a daily or alliance quest.
enum class TaskStates {
    Waitting = 0,
    CanStart = 1,
    Starting = 2,
    Collect = 3,
    AutoComplete = 4,
};

/// The state of an empire task.
enum class EmpireTaskStates {
    PendingQuest = 0,
    FinishQuest = 1,
    ClaimQuest = 2,
    Expired = 3,
    LockQuest = 4,
};

/// The groups of empire tasks.
enum class EmpireTaskKinds {
    construction = 0,
    technology = 1,
    collection = 2,
};

/// What a task counts.
enum class TaskClass {
    KILL_MONSTER = 0,
    COLLECT_GOOD = 1,
    FINISH_COUNT = 2,
    EVENT_LEVEL = 3,
    EVENT_UNLOCK = 4,
    PICK_RES = 5,
    GRAB_RES = 6,
    CURE_ARMY = 7,
    PRODUCE_ARMY = 8,
    PRODUCE_TRAP = 9,
    KILL_ARMY = 10,
    BUILDING_COUNT = 11,
};

/// The ways to take a gem out of equipment.
enum class GemDown_Cate {
    DownCate_Err = 0,
    Down_Normal = 1,
    Down_Primary = 2,
    Down_Middle = 3,
    Down_High = 4,
};

/// The tabs of the alliance shops.
enum class AllianceDetailTabs {
    Normal_AS = 0,
    Combat_AS = 1,
    Treasures_AS = 2,
    General_AS = 3,
    SpeedUp_AS = 4,
    Resources_AS = 5,
};

/// The tabs of the shop and the bag.
enum class DetailTabs {
    Special_S = 6,
    ResChest_S = 7,
    SpeedUp_S = 8,
    War_S = 9,
    Treasure_S = 10,
};

/// What a hero is good at.
enum class Hero_Cate {
    Attack_Cate = 0,
    Production_Cate = 1,
    Defense_Cate = 2,
};

/// The equipment slots of a hero.
enum class EquipCate {
    Weapon = 10011,
    Helmet = 10012,
    Armor = 10013,
    FootArmor = 10014,
    Accessory = 10015,
    DragonEquip = 10016,
};

/// The position of a slot on the hero, from 0.
constexpr int EquipmentTypeEx(EquipCate slot) {
    return static_cast<int>(slot) - static_cast<int>(EquipCate::Weapon);
}

/// The ids of the equipment that fits a slot. The dragon slot takes weapons.
constexpr IdRange EquipmentType(EquipCate slot) {
    const int series = slot == EquipCate::DragonEquip ? 0 : EquipmentTypeEx(slot);
    const int first = 1'000'000 + 100'000 * series;
    return {first, first + 60'000};
}

/// The classes of troops. Each number is also an object id with a name and an icon.
enum class TroopType {
    Infantry = 270,
    Cavalry = 271,
    Ranged = 272,
    Siege = 273,
    Trap = 274,
};

/// The posts a hero can hold in the city.
enum class City_Position {
    Civilian = 0,
    Commander = 1,
    Aediles = 2,
    Vindicator = 3,
};

/// What an object is attached to.
enum class BelongType {
    BELONG_ProQue = 0,
    BELONG_Construction = 1,
    BELONG_Equip = 2,
    BELONG_CityPostion = 3,
};

/// The kinds of tile, in the city and on the world map.
enum class MapBlockCate {
    Block_err = 0,
    InnerCityBlock = 1,
    SuburbsBlock = 2,
    Block_Ldle = 100,
    Block_Resources = 101,
    Block_Monster = 102,
    Block_City = 103,
    Block_NPCCity = 104,
    Block_BeStationed = 105,
    Block_ProtectBlock = 106,
    Block_Throne = 107,
    Block_ThroneBarracks = 108,
};

/// The kinds of march.
enum class BattleQueue_Cate {
    BattleQueue_Err = 0,
    BattleQueue_Battle = 1,
    BattleQueue_Help = 2,
    BattleQueue_BackCity = 3,
    BattleQueue_AllianceBattle = 4,
    BattleQueue_AllianceHelp = 5,
    BattleQueue_GatherResource = 6,
    BattleQueue_BeStationed = 7,
    BattleQueue_Business = 8,
};

/// The VIP rights, numbered as the rights of `objectCateID`.
enum class Vip_cate {
    DailyQuestsCount = 100,
    AllianceQuestCount = 101,
    DailyQuestAutoComplete = 102,
    AllianceQuestAutoComplete = 103,
    BuildingSpeedUp = 104,
};

/// The mail boxes.
enum class MailType {
    ALL_MAIL = 0,
    PERSON_MAIL = 1,
    BATTLE_MAIL = 2,
    NOTICE_MAIL = 3,
};

/// What a mail is about.
enum class MessageType {
    NOT_MESSAGE = 0,
    MAIL_CHAT = 1,
    MAIL_SYSTEM = 2,
    MAIL_ITEM = 3,
    MAIL_INVESTIGATE = 4,
    MAIL_EARLYWARN = 5,
    MAIL_THRONE_WAR = 6,
    MAIL_SOLO_EVENT_RANK = 7,
    MAIL_ALLIANCE_EVENT_RANK = 8,
    MAIL_SOLO_EVENT_GOAL = 9,
    MAIL_ALLIANCE_EVENT_GOAL = 10,
    MAIL_BATTLE_RESULT = 11,
    MAIL_ALLIANCE_EVENT_MSG = 12,
    MAIL_HERO_RELEASE = 13,
    MAIL_HERO_RESCUE = 14,
    MAIL_HERO_FLEE = 15,
    MAIL_HERO_DEATH = 16,
    MAIL_ALLIANCE_REVENUE = 17,
    MAIL_INVESTIGATE_EARLYWAPEN = 18,
    MAIL_GATHER = 19,
    MAIL_ALLIANCE_DECLARE = 20,
    MAIL_CANCEL_ALLIANCE_DECLARE = 21,
    MAIL_ALLIANCE_HELP = 22,
    MAIL_TROOP_DEATH = 23,
    MAIL_ADD_EQUIPMENT = 24,
    MAIL_GETGOLD_GIFT = 25,
    MAIL_SYN_BATTLE = 26,
    MAIL_HERO_BECAPTURED = 27,
    MAIL_HERO_CAPTURED = 28,
    MAIL_CANCEL_ALLIANCE_HELP = 29,
    MAIL_SEND_DEFAULT_ITEM = 30,
    MAIL_VERSION = 31,
};

/// Whether a mail has been opened.
enum class MailStatus {
    UNREAD_MAIL = 0,
    READ_MAIL = 1,
};

/// Whether a mail's attachment has been claimed (`PROCESSOR`) or still waits.
enum class AttachmentStatus {
    PROCESSOR = 0,
    UNPROCESSOR = 1,
};

/// What an alliance notice reports.
enum class OpType {
    opType_Demise_BE = 1,
    opType_Demise = 2,
    opType_UpLv = 3,
    opType_DownLv = 4,
    opType_Join = 5,
    opType_Quit = 6,
    opType_Out = 7,
    opType_BeOut = 8,
    opType_Dismiss_Alliance = 9,
    opType_ShopItem = 10,
};

/// The guides of the tutorial. The first start leads from `op_BuildFarm` to `op_Gather`.
enum class guideID {
    op_EquipCard = 104,
    op_AddSkill = 105,
    op_ChangeHero = 106,
    op_Recommended = 107,
    op_JoinAlliance = 108,
    op_FinishDailyQuest = 109,
    op_Welcome = 110,
    op_BuildFarm = 111,
    op_BuildStone = 112,
    op_BuildBarrack = 113,
    op_BuildAcademy = 114,
    op_BuildThirdIn = 115,
    op_ProductTroop = 116,
    op_ResearchTechnology = 117,
    op_MergeEquip = 118,
    op_GetGift = 119,
    op_Gather = 120,
    op_Expedition = 121,
    op_ShowHero = 122,
};

/// The screens that an item or a task can jump to, besides those of buildings.
enum class moduleID {
    module_error = 0,
    module_hero = 1,
    module_task = 2,
    module_talk = 3,
    module_recharge = 4,
    module_alliance = 5,
    module_world = 6,
};

/// The push notices that a player can switch off.
enum class PushType {
    PushBuildFinish = 1,
    PushTechnologyFinish = 2,
    PushEnemyAttack = 3,
};

/// The kinds of activity.
enum class soloType {
    Solo_Player = 1,
    Solo_Alliance = 2,
    Comment_Star = 3,
};

/// The ranking lists. Six lists of alliances run from `RL_PowerRank` to `RL_RatioRank`, then the same six of
/// players; the four in between are reached by counting.
enum class RankingListType {
    RL_SOLO_EVENT = 0,
    RL_ALLIANCE_EVENT = 1,
    RL_AllianceMemberEvent = 2,
    RL_PowerRank = 10,
    RL_RatioRank = 15,
    RL_PowerRank_PID = 16,
    RL_RatioRank_PID = 21,
};

/// The series of daily login rewards.
enum class DailyLoginCate {
    DailyLogin_VIP = 100,
    DailyLogin_Bonus = 101,
};

/// The reminders of the main screen.
enum class todoCate {
    activity = 1,
    reward = 2,
    lottery = 3,
    build = 4,
    tech = 5,
    barrack = 6,
    defence = 7,
    march = 8,
    hospital = 9,
};

/// The reminders of the three revenge shops; they continue the numbers of `todoCate`.
enum class RevengeCate {
    pvplost = 10,
    hero_death = 11,
    troop_death = 12,
};

namespace LimitedChallenge {

/// Stands for both the building and the level of a challenge that leads to the world map.
inline constexpr int goto_world = 13014;

}  // namespace LimitedChallenge

/// The limits and rates of the game's rules.
namespace WholeDefine {

inline constexpr int RankingList = 100;  ///< Rows of a ranking list.
inline constexpr int GemMaxLv = 8;
inline constexpr int HeroMaxLv = 50;
inline constexpr int GetGoldCount = 10;  ///< The gold a mine must hold for a tap to collect it.
inline constexpr int RouletteItemCount = 12;

/// The plans that building conditions can ask for.
inline constexpr std::array designDrawingID{SpecialItem::GOLD_MINE_PLAN, SpecialItem::ALTAR_PLAN,
                                            SpecialItem::PRISON_PLAN, SpecialItem::WAR_HALL_PLAN};

inline constexpr int BaseHelpSlot = 5;  ///< Slots of a rally that are open from the start.
inline constexpr int MaxHelpSlot = 10;
inline constexpr int HelpIntervalTime = 10;      ///< Least seconds between two reinforcement marches.
inline constexpr int BusinessIntervalTime = 10;  ///< Least seconds between two trade marches.
inline constexpr int Base_Move_Time = 12;        ///< Seconds a march takes for a tile, before additions.
inline constexpr int MaxMoveTime = 7200;
inline constexpr int InvestigateTec = 50000;  ///< The research that allows scouting.
inline constexpr int InvestigeteSilver = 10;  ///< Silver a scout costs for a tile.

// The bounds of the world map, both ends included, and the tiles that one screen shows.
inline constexpr int MapMinX = 0;
inline constexpr int MapMaxX = 350;
inline constexpr int MapMinY = 0;
inline constexpr int MapMaxY = 350;
inline constexpr int ScreenX = 10;
inline constexpr int ScreenY = 10;

}  // namespace WholeDefine

}  // namespace lantern
