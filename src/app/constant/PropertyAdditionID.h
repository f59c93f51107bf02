/*
 * Numbers the properties that bonuses apply to and gathers them into lists, one for each screen,
 * city post or kind of troop. The lists overlap, so adding up several of them would count a shared
 * property more than once. Each array takes its length from its entries, which makes lists of
 * different lengths different types; code that accepts any of them needs a template or a span. The
 * lists are also made visible directly in lantern, while the single ids keep their
 * PropertyAdditionID prefix.
 */
#pragma once

#include <array>

namespace lantern {

/// The properties that research, heroes, buildings, buffs and VIP add to.
namespace PropertyAdditionID {

inline constexpr int TrainSpeed = 401;
inline constexpr int InfantryAttack = 402;
inline constexpr int RangedAttack = 403;
inline constexpr int CavalryAttack = 404;
inline constexpr int SiegeAttack = 405;
// The four defences follow the four attacks in the same order, each 4 higher: infantry 402 and
// 406, siege 405 and 409.
inline constexpr int InfantryDefense = 406;
inline constexpr int RangedDefense = 407;
inline constexpr int CavalryDefense = 408;
inline constexpr int SiegeDefense = 409;
// This and the next property cover troops and traps together, which is why they appear in the
// troop lists and in the trap list alike.
inline constexpr int TroopAndTrapHealth = 410;
inline constexpr int TroopAndTrapDefense = 411;
inline constexpr int TrapBuildSpeed = 412;
inline constexpr int TrapDefense = 413;
inline constexpr int TrapAttack = 414;
inline constexpr int Construction = 415;
inline constexpr int StoneProduction = 416;
inline constexpr int FoodProduction = 417;
inline constexpr int OreProduction = 418;
inline constexpr int WoodProduction = 419;
inline constexpr int TroopLoad = 420;
inline constexpr int MarchSpeed = 421;
inline constexpr int Gathering = 422;
// Separate from Gathering. Of the lists below, CommanderAdditionID alone contains it.
inline constexpr int GoldGathering = 423;
inline constexpr int ResearchSpeed = 424;
inline constexpr int SliverProduction = 425;
inline constexpr int MarchAmountAdd = 426;
inline constexpr int HeroExpAdd = 427;
inline constexpr int ReduceUpKeep = 431;
// The lasting counterpart by name is not the same id as TroopAttackBuff, 451. A list that has the
// buff also has this one, but TrapAdditionID has this one without the buff.
inline constexpr int TroopAttack = 432;
// In none of the lists below, so code that walks those lists does not meet it.
inline constexpr int VipActiveBuff = 450;
inline constexpr int TroopAttackBuff = 451;
inline constexpr int TroopDefenseBuff = 452;
inline constexpr int WarFreeBuff = 455;
inline constexpr int StopInvestigateBuff = 456;
inline constexpr int ShowMoreTroop = 457;
inline constexpr int SilverRob = 458;
inline constexpr int SpeedUpTime = 459;
inline constexpr int Weaken = 461;
inline constexpr int MergeEquipSpeed = 462;
inline constexpr int RallyAttack = 463;
inline constexpr int TradeMarchSpeed = 464;
inline constexpr int EmbassyDefense = 465;
inline constexpr int ExConstructQue = 466;
inline constexpr int PVPLostShopBuff = 467;
inline constexpr int HeroDeathShopBuff = 468;
inline constexpr int TroopDeathShopBuff = 469;
// ProtectState::NewProtect carries the same number, 470, and the two have to change together.
inline constexpr int NewPlayer = 470;

/// While this buff runs, no peace shield can be raised.
inline constexpr int WarFrenzy = 480;

// The properties that concern one screen, city post or kind of troop, in ascending order.
inline constexpr std::array ArmyAdditionID{
    InfantryAttack, RangedAttack,   CavalryAttack, SiegeAttack,        InfantryDefense,
    RangedDefense,  CavalryDefense, SiegeDefense,  TroopAndTrapHealth, TroopAndTrapDefense,
    TrapBuildSpeed, TrapDefense,    TrapAttack,    TroopLoad,          MarchSpeed,
    Gathering,      MarchAmountAdd, TroopAttack,   TroopAttackBuff,    TroopDefenseBuff};
// Shares TrapBuildSpeed with ArmyAdditionID; the two lists have no other id in common.
inline constexpr std::array EconomyAdditionID{
    TrainSpeed,    TrapBuildSpeed,  Construction,  StoneProduction,  FoodProduction,
    OreProduction, WoodProduction,  ResearchSpeed, SliverProduction, HeroExpAdd,
    ReduceUpKeep,  MergeEquipSpeed, ExConstructQue};
// All six ids are also in EconomyAdditionID, so a change to a production property usually concerns
// both lists.
inline constexpr std::array AedilesAdditionID{StoneProduction, FoodProduction,   OreProduction,
                                              WoodProduction,  SliverProduction, ReduceUpKeep};
// Has the same attack, defence and health ids, 402 to 411, as the commander's list. It adds
// training, traps, construction and research, and leaves out load, march and gathering.
inline constexpr std::array VindicatorAdditionID{
    TrainSpeed,          InfantryAttack, RangedAttack,    CavalryAttack,   SiegeAttack,
    InfantryDefense,     RangedDefense,  CavalryDefense,  SiegeDefense,    TroopAndTrapHealth,
    TroopAndTrapDefense, TrapBuildSpeed, TrapDefense,     TrapAttack,      Construction,
    ResearchSpeed,       TroopAttack,    TroopAttackBuff, TroopDefenseBuff};
// Matches ArmyAdditionID without the three trap ids, 412 to 414, and with GoldGathering added: 20
// - 3 + 1 gives 18 entries.
inline constexpr std::array CommanderAdditionID{
    InfantryAttack, RangedAttack,    CavalryAttack,   SiegeAttack,        InfantryDefense,
    RangedDefense,  CavalryDefense,  SiegeDefense,    TroopAndTrapHealth, TroopAndTrapDefense,
    TroopLoad,      MarchSpeed,      Gathering,       GoldGathering,      MarchAmountAdd,
    TroopAttack,    TroopAttackBuff, TroopDefenseBuff};
// The four lists for kinds of troop have 13 entries each and differ in the second and third alone,
// the kind's own attack and defence. Here those are 402 and 406. A property meant for all troops
// has to be entered in all four.
inline constexpr std::array InfantryAdditionID{
    TrainSpeed,  InfantryAttack,  InfantryDefense, TroopAndTrapHealth, TroopAndTrapDefense,
    TroopLoad,   MarchSpeed,      Gathering,       MarchAmountAdd,     ReduceUpKeep,
    TroopAttack, TroopAttackBuff, TroopDefenseBuff};
// Its own pair is 404 and 408. Cavalry comes before ranged here, although its ids are the higher
// ones.
inline constexpr std::array CavalryAdditionID{
    TrainSpeed,  CavalryAttack,   CavalryDefense,  TroopAndTrapHealth, TroopAndTrapDefense,
    TroopLoad,   MarchSpeed,      Gathering,       MarchAmountAdd,     ReduceUpKeep,
    TroopAttack, TroopAttackBuff, TroopDefenseBuff};
// Its own pair is 403 and 407.
inline constexpr std::array RangedAdditionID{
    TrainSpeed,  RangedAttack,    RangedDefense,   TroopAndTrapHealth, TroopAndTrapDefense,
    TroopLoad,   MarchSpeed,      Gathering,       MarchAmountAdd,     ReduceUpKeep,
    TroopAttack, TroopAttackBuff, TroopDefenseBuff};
// Its own pair is 405 and 409.
inline constexpr std::array SiegeAdditionID{
    TrainSpeed,  SiegeAttack,     SiegeDefense,    TroopAndTrapHealth, TroopAndTrapDefense,
    TroopLoad,   MarchSpeed,      Gathering,       MarchAmountAdd,     ReduceUpKeep,
    TroopAttack, TroopAttackBuff, TroopDefenseBuff};
// Traps are built, not trained, so TrapBuildSpeed, 412, stands here and TrainSpeed does not. The
// troop buffs 451 and 452 are absent too.
inline constexpr std::array TrapAdditionID{TroopAndTrapHealth, TroopAndTrapDefense, TrapBuildSpeed,
                                           TrapDefense,        TrapAttack,          TroopAttack};

}  // namespace PropertyAdditionID

using PropertyAdditionID::AedilesAdditionID;
using PropertyAdditionID::ArmyAdditionID;
using PropertyAdditionID::CavalryAdditionID;
using PropertyAdditionID::CommanderAdditionID;
using PropertyAdditionID::EconomyAdditionID;
using PropertyAdditionID::InfantryAdditionID;
using PropertyAdditionID::RangedAdditionID;
using PropertyAdditionID::SiegeAdditionID;
using PropertyAdditionID::TrapAdditionID;
using PropertyAdditionID::VindicatorAdditionID;

}  // namespace lantern
