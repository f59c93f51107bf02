#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"

namespace lantern {

class HeroItem;

/// The largest march that a hero can lead now.
struct FullArmy {
    const HeroItem* hero = nullptr;
    Amounts troops;
    Amount soldiers = 0;
    double load = 0;
};

struct BattleCheck {
    bool allowed = true;
    /// Why not, in the player's language.
    std::string message;
};

/// What the march screens offer and refuse, reckoned from the current city. The server has the last word.
/// Troops are kind → count. Times, limits and loads are not rounded.
namespace BattleLogic {

int GetDistance(WorldPoint from, WorldPoint to);
/// Seconds.
double GetMoveTime(std::optional<IdPair> heroID, WorldPoint point, BattleQueue_Cate cate);
/// False when the march, without a hero, would take longer than any may.
bool CheckMoveTime(WorldPoint point, BattleQueue_Cate cate);
Amount GetInvestigateSilver(WorldPoint point);

double GetCurCityBattlePeopleLimit(std::optional<IdPair> heroID);
double GetArmyLoadLimit(std::optional<IdPair> heroID, const Amounts& troops);
Amount GetArmyPeopleyCount(const Amounts& troops);

/// The commanders who are at home, in the city's order.
std::vector<const HeroItem*> GetCurCityIdleHeroList();
/// Of those; null when there is none.
const HeroItem* GetMaxLvHero();
Amounts GetCutCityIdleTroop();
/// The idle troops that fill a march, the highest kinds taken first.
Amounts GetMaxArmy(double limit);
/// Under `hero`, or else the highest idle one. Absent without a hero or without troops.
std::optional<FullArmy> GetMaxArmyList(const HeroItem* hero, std::optional<Amount> maxCount = std::nullopt);

BattleCheck CheckCanBattle(WorldPoint point, BattleQueue_Cate cate);
/// False when the tile is held by the player's own alliance.
bool CheckAlliance(WorldPoint point);
/// True when the tile is a city under a peace shield.
bool CheckOtherProtection(WorldPoint point);
/// True when the march would break the player's own peace shield.
bool CheckMyProtection(WorldPoint point, BattleQueue_Cate cate);
/// Whether a rally may be declared against the tile.
bool CheckDeclareAlliance(WorldPoint point);

}  // namespace BattleLogic
}  // namespace lantern
