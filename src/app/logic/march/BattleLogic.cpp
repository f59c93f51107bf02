/*
 * Works out what a march from the current city would cost, carry and be refused for. The tile
 * comes from WorldMapMgr, the bonuses from BuffMgr and the formulas from the config helpers, so
 * the functions here mainly gather inputs and combine answers. GetMaxArmyList chains the hero
 * choice, march limit, troop pick and load into one result, while CheckCanBattle runs the single
 * checks in a fixed order and reports the first that fails. Nothing is stored between calls, so
 * each answer reflects the managers' data at that moment.
 */
#include "app/logic/march/BattleLogic.h"

#include <algorithm>

#include "app/config/world/BattleTerms.h"
#include "app/config/world/MarchTerms.h"
#include "app/constant/Build_Cate.h"
#include "app/logic/troop/BarracksLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/i18n.h"

namespace lantern::BattleLogic {
namespace {

using enum BattleQueue_Cate;
using enum MapBlockCate;

/// The shield is an addition that is either 0 or 1.
constexpr double ShieldThreshold = 0.5;

// Without a hero the list stays empty, so the percentage is asked for with no commander taking
// part.
double addition(int propertyID, std::optional<IdPair> heroID = std::nullopt) {
    std::vector<IdPair> heroes;
    if (heroID) heroes.push_back(*heroID);
    return sharedMgr<BuffMgr>().GetAdditionPercentage(propertyID, heroes);
}

// With no current city the target stands in for home, so the distance is measured from the tile to
// itself.
int tilesFromHome(WorldPoint point) {
    return GetDistance(WorldMapMgr::GetCurrentCityPoint().value_or(point), point);
}

std::shared_ptr<const BlockData> blockAt(WorldPoint point) {
    return sharedMgr<WorldMapMgr>().GetPointData(point);
}

// Zero means no alliance, and callers must test for it before comparing IDs, because a tile
// without an alliance may carry zero too.
int ownAllianceID() {
    return sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(0);
}

// Marches that leave the player's own shield standing: to a resource field nobody holds, to a
// monster, or to help. A field with playerID 7 is not peaceful unless the march is a helping one.
bool isPeaceful(const BlockData& target, BattleQueue_Cate cate) {
    const bool isFreeField = target.GetBlockCate() == Block_Resources && target.playerID() == 0;
    return isFreeField || target.GetBlockCate() == Block_Monster || cate == BattleQueue_Help;
}

}  // namespace

int GetDistance(WorldPoint from, WorldPoint to) {
    return tilesBetween(from, to);
}

double GetMoveTime(std::optional<IdPair> heroID, WorldPoint point, BattleQueue_Cate cate) {
    return marchSeconds(tilesFromHome(point), addition(marchSpeedAdditionOf(cate), heroID));
}

// The limit is inclusive: a march of exactly MaxMoveTime passes.
bool CheckMoveTime(WorldPoint point, BattleQueue_Cate cate) {
    return GetMoveTime(std::nullopt, point, cate) <= WholeDefine::MaxMoveTime;
}

Amount GetInvestigateSilver(WorldPoint point) {
    return scoutingSilver(tilesFromHome(point));
}

double GetCurCityBattlePeopleLimit(std::optional<IdPair> heroID) {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    // Without a city the base size is 0, but the bonus is still looked up and the formula still
    // runs.
    const Amount size = city ? city->GetMarchSize(Build_Cate::Build_Castle) : 0;
    return marchLimit(size, addition(PropertyAdditionID::MarchAmountAdd, heroID));
}

double GetArmyLoadLimit(std::optional<IdPair> heroID, const Amounts& troops) {
    return loadOf(lookup<TroopLT>(), troops, addition(PropertyAdditionID::TroopLoad, heroID));
}

Amount GetArmyPeopleyCount(const Amounts& troops) {
    return soldiersIn(troops);
}

std::vector<const HeroItem*> GetCurCityIdleHeroList() {
    std::vector<const HeroItem*> idle;
    for (const IdPair id : sharedMgr<CityMgr>().heroesAt(City_Position::Commander)) {
        const HeroItem* hero = sharedMgr<HeroMgr>().GetHeroItemByID(id);
        if (hero && hero->state() == HeroState::Idle) idle.push_back(hero);
    }
    return idle;
}

const HeroItem* GetMaxLvHero() {
    const std::vector<const HeroItem*> idle = GetCurCityIdleHeroList();
    // The empty test must come first, since taking the maximum of an empty range is undefined.
    // Among equal levels the first wins, so the city's order settles ties.
    return idle.empty() ? nullptr : std::ranges::max(idle, {}, &HeroItem::lv);
}

Amounts GetCutCityIdleTroop() {
    return BarracksLogic::largestArmy(sharedMgr<BarracksMgr>().GetIdleTroopTotalCount());
}

Amounts GetMaxArmy(double limit) {
    // A march takes whole soldiers, so the limit is cut down, not rounded: 1200.5 allows 1200.
    return BarracksLogic::largestArmy(floorToAmount(limit));
}

// A hero passed in is used as given; the search among idle commanders happens for null alone. The
// lower of the two limits counts: with a march limit of 1200.5, a maxCount of 1000 gives 1000,
// while 2000 leaves 1200.5.
std::optional<FullArmy> GetMaxArmyList(const HeroItem* hero, std::optional<Amount> maxCount) {
    if (!hero) hero = GetMaxLvHero();
    if (!hero) return std::nullopt;

    double limit = GetCurCityBattlePeopleLimit(hero->id());
    if (maxCount) limit = std::min(limit, static_cast<double>(*maxCount));
    const Amounts troops = GetMaxArmy(limit);
    if (troops.empty()) return std::nullopt;
    return FullArmy{hero, troops, GetArmyPeopleyCount(troops), GetArmyLoadLimit(hero->id(), troops)};
}

// The order decides which message the player sees when several reasons apply. Travel time is
// tested for plain battles alone, the target's alliance and shield for battles and rallies, and
// the player's own shield for every kind of march.
BattleCheck CheckCanBattle(WorldPoint point, BattleQueue_Cate cate) {
    if (cate == BattleQueue_Battle && !CheckMoveTime(point, cate)) return {false, i18n("tip_max_move_time")};
    if (cate == BattleQueue_Battle || cate == BattleQueue_AllianceBattle) {
        if (!CheckAlliance(point)) return {false, i18n("tip_atk_same_alliance")};
        if (CheckOtherProtection(point)) return {false, i18n("tip_other_protection")};
    }
    if (CheckMyProtection(point, cate)) return {false, i18n("tip_my_protection")};
    return {};
}

bool CheckAlliance(WorldPoint point) {
    const auto block = blockAt(point);
    // A tile with no data passes, and so does any tile when the player has no alliance. Without
    // the zero test, such a player would be told that unallied targets are allies.
    return !block || ownAllianceID() == 0 || block->GetAllianceID() != ownAllianceID();
}

bool CheckOtherProtection(WorldPoint point) {
    const auto block = blockAt(point);
    return block && block->CheckProtection();
}

bool CheckMyProtection(WorldPoint point, BattleQueue_Cate cate) {
    const auto block = blockAt(point);
    // A tile with no data cannot be shown to be peaceful, so even a helping march then falls
    // through to the shield test.
    if (block && isPeaceful(*block, cate)) return false;
    return addition(PropertyAdditionID::WarFreeBuff) > ShieldThreshold;
}

// Unlike CheckAlliance, this refuses when the tile has no data or the player has no alliance.
// Monsters qualify whoever holds the tile; otherwise another alliance must hold it. For a player
// in alliance 5, a tile of alliance 8 qualifies, but one of 5 or 0 does not.
bool CheckDeclareAlliance(WorldPoint point) {
    const auto block = blockAt(point);
    if (!block || ownAllianceID() == 0) return false;
    if (block->GetBlockCate() == Block_Monster) return true;

    const int holders = block->GetAllianceID();
    return holders > 0 && holders != ownAllianceID();
}

}  // namespace lantern::BattleLogic
