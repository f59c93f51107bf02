#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"

// How battles are reckoned, from the troop table and the additions of each side. Reports, the march screens
// and the sandbox all reckon with these.

namespace lantern {

class TroopLT;

/// What research, heroes, buffs and buildings add to one army's troops, as fractions.
struct Bonuses {
    double attack = 0;
    double defence = 0;
    double health = 0;
    /// By troop class, on top of the above; traps are a class.
    std::map<TroopType, double> classAttack;
    std::map<TroopType, double> classDefence;

    /// From the sum of the additions of one property id, as the buffs reckon it.
    static Bonuses from(const std::function<double(int propertyID)>& addition);
    /// Every property id that `from` asks for, each once, so that they can be summed together first.
    static std::span<const int> propertyIDs();
};

/// The troops of one player, or of a monster, that fight on one side.
struct Troops {
    Amounts troops;
    Bonuses bonuses;
};

/// The dead of each army of each side, in the order the armies were given. A side wins only if the other
/// is gone and it is not; a defence that outlasts the rounds holds.
struct BattleOutcome {
    std::vector<Amounts> attackerLosses;
    std::vector<Amounts> defenderLosses;
    bool attackerWins = false;
    int rounds = 0;
};

/// Rounds of fire before a defence holds.
inline constexpr int BattleRounds = 8;
/// What each level of the wall adds to the defence of a city's defenders.
inline constexpr double WallDefencePerLevel = 0.02;

/// Each round both sides fire at once. A unit's blow on a kind is its attack (with its bonuses and its
/// class's edge over that kind) times attack / (attack + the target's defence); the blows of a round are
/// shared out among the other side's kinds by their numbers, and fell whole units of hit points.
BattleOutcome fight(const TroopLT& troopLT, const std::vector<Troops>& attackers,
                    const std::vector<Troops>& defenders);

/// The most that survivors can carry, with the load addition.
double loadOf(const TroopLT& troopLT, const Amounts& troops, double loadAddition);
/// The soldiers that one march may take: the castle's march size with its addition.
double marchLimit(Amount castleMarchSize, double marchAmountAddition);
/// A march carries a thousandth as much gold as of anything else.
Amount gatherableLoad(double load, int resourceID);

/// What a victor takes of the resources that are there: shares as even as the load allows, each kind at
/// most what there is of it.
Amounts plunder(const Amounts& available, Amount load);
/// Of the losses, the wounded: all of them while the hospital has room, else each kind in proportion,
/// rounded down. Traps are never wounded.
Amounts woundedWithin(const TroopLT& troopLT, const Amounts& losses, Amount hospitalRoom);
/// The rest of each kind of `whole` once `part` is taken away.
Amounts minus(const Amounts& whole, const Amounts& part);

/// A monster's troops at the strength it has left, from 0 to 1, rounded up.
Amounts atStrength(const Amounts& troops, double progress);

}  // namespace lantern
