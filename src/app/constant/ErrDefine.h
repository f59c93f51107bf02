/*
 * Gives each result code of a reply a name, grouped by subject. The enum is unscoped with int
 * beneath it, so a code converts to a number by itself, but a number from a reply needs a cast to
 * become an ErrDefine. The names land directly in the namespace lantern and must not clash with
 * others there. Each value is written out, so a line can be added or moved without shifting the
 * codes after it.
 */
#pragma once

namespace lantern {

/// The result code of a reply. Only `Err_None` means success. The text of a code is "tip_errdefine_" followed
/// by its number; the content build fails for a code that has none.
enum ErrDefine : int {
    Err_None = 0,
    // Not zero, so it does not count as success under the rule above. Compare with Err_None rather
    // than with this name.
    Success = 1,

    // The item store.
    Err_STOREHOUSE_FULLED = 10,
    Err_NOT_FOUND_STOREHOUSE = 11,
    Err_OVER_BUY_COUNT = 12,
    Err_ToAmount_Error = 13,
    Err_Local_Error = 14,
    Err_StoreHouse_Cate = 15,
    // The item store's codes pause after 15 and go on at 20; the numbers between have no name
    // here.
    Err_NOT_USE = 20,
    Err_COND_NOT_ENOUGH = 21,
    Err_ITEM_NULL = 22,
    Err_NOT_SELL = 23,
    // Distinct from Err_COND_NOT_ENOUGH, 21, in the same group, and from the longer names ending
    // in Not_Enough further down. Each has its own number and so its own text.
    Err_Not_Enough = 24,
    Err_Item_Bag = 25,
    Err_Cant_Replace = 26,

    // The player.
    Err_Vip = 100,
    Err_Diamond = 101,
    Err_Gold = 102,
    Err_Package = 103,
    Err_money = 104,
    Err_Card_NULL = 105,
    Err_Card_Type = 106,
    Err_Local_Data = 107,
    Err_Buff_Use = 150,
    Err_Activity = 200,
    Err_Person = 201,
    Err_BattleIndex = 202,
    Err_Count = 203,
    Err_Star = 204,
    Err_PVP_Point = 205,
    Err_Activation = 206,
    Err_Aready_Done = 300,
    // Kept with the player's codes although it names a hero; the run for heroes starts at 1000.
    Err_Hero_Lv = 351,

    // Heroes.
    Err_Not_Found_Hero = 1000,
    Err_Not_Unlock_Hero_Skill = 1001,
    Err_Hero_Skill_Point_Not_Enough = 1002,
    Err_Hero_Cate_Not_Match = 1003,
    Err_Hero_Not_In_City_By_Position = 1004,
    Err_Not_Found_Hero_Skill = 1005,
    Err_Not_Found_Reset_SP_Item = 1006,
    Err_Not_Found_Revive_Item = 1007,
    Err_Not_Found_Cemetery = 1008,
    // The text depends on the number, here "tip_errdefine_1009", so the spelling of the name does
    // not affect it.
    Err_Not_Fount_ExpAltar = 1009,
    Err_City_Position_Max = 1010,

    // Training and upgrading.
    Err_Train_Max = 1100,
    Err_Train_Cond = 1101,
    Err_Train_Save_Err = 1102,
    // The second run of this group: the training codes begin at 1100, these at 1200.
    Err_Upgrade_Failed = 1200,
    Err_MaxLv = 1201,
    Err_Up_Not_Enough = 1202,
    Err_Use_Fail = 1203,
    Err_Equip_Upgrade_CD = 1204,

    // Equipment and gems.
    Equip_Success = 1300,
    Err_Type = 1301,
    Err_Role_NULL = 1302,
    Err_Weapon_NULL = 1303,
    Err_OldWeapon_NULL = 1304,
    Err_Lv_Not_Enough = 1305,
    Err_Down_Error = 1306,
    Err_Equip_Else = 1307,
    Err_Skill_NULL = 1308,
    Err_Already_Equip = 1309,
    Err_Equip_Talent = 1310,
    Err_Occupation = 1311,
    Err_Already_Dress = 1312,
    Err_Role_ID_Not_Enough = 1313,
    Err_Equip_Type = 1314,
    Err_Gem_NULL = 1315,
    Err_Object_Enough = 1316,
    Err_GemDown_Cate = 1317,
    Err_Not_Found_Gem_Slot = 1318,
    Err_Equip_weared = 1319,
    Err_Equip_HeroCate = 1320,
    Err_Equip_Noexist = 1321,
    // Like Success, a nonzero code whose name speaks of success; a test against Err_None does not
    // accept it.
    Evolution_Success = 1400,
    Err_Evolution_Cond = 1401,
    Err_Evolution_Not = 1402,
    Err_Evolution_High = 1403,
    Err_Evolution_Fail = 1404,
    Err_Type_Or_NULL = 1405,
    Err_Evolution_Formation = 1406,

    // Any request.
    Err_Bad_Request = 1500,
    Err_Queue_Full = 1501,
    Err_Queue_Not_Found = 1502,
    Err_Not_Finished = 1503,
    Err_Player_Not_Found = 1504,
    Err_Name_Taken = 1505,
    Err_Name_Invalid = 1506,
    Err_ChangeName_Item = 1507,
    Err_Login_Refused = 1508,
    Err_Not_Allowed = 1509,
    // Leaves a gap after 1509. A code's group cannot be worked out from its neighbours' numbers.
    Err_Too_Often = 1530,
    Err_Mailbox_Full = 1531,
    Err_Hero_Exp = 1703,

    // Shops.
    Err_Shop_Cond = 2200,
    Err_Shop_Close = 2201,
    Err_Shop_Not_Found = 2202,
    /// An alliance's name or tag.
    Err_Name_Too_Long = 2203,
    // Follows on from 2203, which belongs to alliance names although it sits in the run for shops.
    Err_Shop_Limit = 2204,

    // Tasks and rewards.
    Err_Quest = 2750,
    Err_CanNot_Receive = 2751,
    Err_Not_Claimed_Reward = 2752,
    Task_Status_Error = 2755,

    // The city.
    Err_Resource = 3000,
    Err_Building_Not_Found = 3001,
    Err_Building_Cond = 3002,
    Err_Building_OnlyOne = 3003,
    Err_Building_Queue_Is_Full = 3004,
    Err_Building_Busy = 3005,
    // Stands apart from 3000 to 3005, so the city's codes are not one unbroken run.
    Err_Building_Tag_Engaged = 3016,

    // Prayer.
    Err_Pray_Cond = 3500,
    Err_Pray_ID = 3501,
    Err_Pray_Queue_Full = 3502,
    Err_Pray_Time = 3503,
    ERR_BLESSING_GIFTS_REWARD_EMPTY = 3504,

    // Marches and the world map.
    Err_Not_Hero = 4000,
    Err_HeroIsNotIdle = 4001,
    Err_SiteNum = 4002,
    Err_Site_Exsit = 4003,
    Err_March_Full = 4004,
    Err_March_Size = 4005,
    Err_March_Target = 4006,
    Err_Target_Protected = 4007,
    Err_Troop_Not_Enough = 4008,
    // Far outside the 4000s that the other march codes use. A range check on 4000 to 4008 would
    // miss it.
    Err_Block_Engaged = 89019,

    // Alliances.
    Err_Alliance_Not_Found = 91000,
    Err_Alliance_Already_Member = 91001,
    Err_Alliance_Full = 91002,
    Err_Alliance_Right = 91003,
    Err_Alliance_Blocked = 91004,
    Err_Alliance_Fund = 91005,
    Err_Alliance_Loyalty = 91006,
    // The numbers 91007 to 91010 have no name here, so a reply may not be assumed to hold a named
    // code just because it lies between two of them.
    Err_Alliance_Not_Member = 91011,
};

}  // namespace lantern
