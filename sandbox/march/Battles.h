#pragma once

#include <vector>

#include "base/Numbers.h"
#include "protocol/WorldPoint.h"
#include "sandbox/march/Armies.h"

/// Battles, fought where a march arrives, by the arithmetic that the client's reports and screens share.
/// Each ends with the casualties counted (the wounded within each hospital's room), heroes settled through
/// the heroes' rule, power and kills updated, reports written and the attackers sent home.
namespace lantern::sandbox::battles {

/// Against the monster on the tile, at the strength it has left. The first army takes what it drops.
void onMonster(World& world, std::vector<armies::Entry>& attackers, WorldPoint point, int blockID,
               double progress);
/// Against a player's city, with its traps, wall and reinforcements. A rally brings several armies.
void onCity(World& world, std::vector<armies::Entry>& attackers, int defenderID);
/// Against the army that holds a camp or gathers on a resource tile.
void onHeldTile(World& world, armies::Entry& attacker, armies::Entry& holder, WorldPoint point);

/// The seconds that a city burns after a lost defence.
inline constexpr Amount BurnSeconds = 30 * 60;

}  // namespace lantern::sandbox::battles
