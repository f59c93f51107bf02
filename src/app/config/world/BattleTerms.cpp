/*
 * Reckons a battle and what follows from it: losses, loads, plunder and wounded. fight flattens
 * each side into groups, one for each kind in each army, and works out the blows between opposing
 * groups once. Its rounds then change only the counts, and the losses are read off at the end by
 * comparing these with the original troops. The later functions stand alone and work on maps of
 * kind to amount. Nothing is kept between calls and no chance is involved, so equal input gives
 * equal results.
 */
#include "app/config/world/BattleTerms.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/config/troop/TroopLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"

namespace lantern {
namespace {

using namespace PropertyAdditionID;

/// One kind of troop of one army, as the rounds wear it down.
struct Group {
    // Both pointers are borrowed, the row from the troop table and the bonuses from the caller's
    // armies, so neither may go away while the groups are in use.
    const TroopRow* row;
    const Bonuses* bonuses;
    std::size_t army;
    // Stays a whole number although it is a double, since fire takes off only whole units.
    double count;
};

// A class that is not listed gets the neutral factor 1, so it changes neither a product nor a
// quotient.
double factorOf(const Rates& factors, TroopType cate) {
    const auto factor = factors.find(static_cast<int>(cate));
    return factor == factors.end() ? 1.0 : factor->second;
}

double classBonus(const std::map<TroopType, double>& bonuses, TroopType cate) {
    const auto bonus = bonuses.find(cate);
    return bonus == bonuses.end() ? 0.0 : bonus->second;
}

// The three attack figures are summed, and the bonuses are added together before they multiply:
// 100 with bonuses of 0.2 and 0.1 gives 130, not 132.
double attackOf(const Group& group) {
    const TroopRow& row = *group.row;
    const double base = row.Attack + row.RangeAttack + row.SiegeAttack;
    return base * (1 + group.bonuses->attack + classBonus(group.bonuses->classAttack, row.Cate));
}

double defenceOf(const Group& group) {
    return group.row->Defence *
           (1 + group.bonuses->defence + classBonus(group.bonuses->classDefence, group.row->Cate));
}

// At least 1, because fire divides by it and a row without hit points would give 0.
double healthOf(const Group& group) {
    return std::max(1.0, group.row->HP * (1 + group.bonuses->health));
}

/// The blow of one unit of `from` on one unit of `to`.
double blow(const Group& from, const Group& to) {
    // Inhibit multiplies and Resistance divides: 100 with factors 1.5 and 2 becomes 75. The lower
    // bound of 0.01 keeps a resistance of 0 from dividing by zero.
    const double attack = attackOf(from) * factorOf(from.row->Inhibit, to.row->Cate) /
                          std::max(0.01, factorOf(to.row->Resistance, from.row->Cate));
    const double defence = defenceOf(to);
    // An attack of 75 on a defence of 25 gives 75 * 75 / 100 = 56.25. The test for 0 also avoids 0
    // / 0 when there is no defence either.
    return attack <= 0 ? 0 : attack * attack / (attack + defence);
}

// The same kind in two armies makes two groups, since each army has its own bonuses and its own
// losses.
std::vector<Group> groupsOf(const TroopLT& troopLT, const std::vector<Troops>& side) {
    std::vector<Group> groups;
    for (std::size_t army = 0; army < side.size(); ++army)
        for (const auto& [kind, count] : side[army].troops)
            if (const TroopRow* row = troopLT.find(kind); row && count > 0)
                groups.push_back({row, &side[army].bonuses, army, static_cast<double>(count)});
    return groups;
}

double soldiersOf(const std::vector<Group>& groups) {
    double soldiers = 0;
    for (const Group& group : groups)
        soldiers += group.count;
    return soldiers;
}

/// The blows of each shooter group on each target group, which the rounds do not change: the shooter's
/// row of them, then the next one's.
std::vector<double> blowsOf(const std::vector<Group>& shooters, const std::vector<Group>& targets) {
    // The blow of shooter s on target t lies at s * targets.size() + t, as fire expects: with 3
    // targets, shooter 1 on target 2 is at 5.
    std::vector<double> blows;
    blows.reserve(shooters.size() * targets.size());
    for (const Group& shooter : shooters)
        for (const Group& target : targets)
            blows.push_back(blow(shooter, target));
    return blows;
}

/// The units of each target group that one side's fire fells this round, with `blows` from `blowsOf`.
std::vector<double> fire(const std::vector<Group>& shooters, const std::vector<Group>& targets,
                         const std::vector<double>& blows) {
    const double targetSoldiers = soldiersOf(targets);
    std::vector<double> felled(targets.size(), 0);
    if (targetSoldiers <= 0) return felled;
    for (std::size_t t = 0; t < targets.size(); ++t) {
        double damage = 0;
        // A target group draws fire by its share of the soldiers: 100 shooters with a blow of 20
        // on 30 of 120 targets deal 100 * 20 * 30 / 120 = 500.
        for (std::size_t s = 0; s < shooters.size(); ++s)
            damage += shooters[s].count * blows[s * targets.size() + t] * targets[t].count / targetSoldiers;
        // Damage of 500 on a health of 60 fells 8 units; the remaining 20 is dropped and does not
        // carry over to the next round. A group cannot lose more than it has.
        felled[t] = std::min(targets[t].count, std::floor(damage / healthOf(targets[t])));
    }
    return felled;
}

// Groups that fall to 0 stay in the list, because the blows and the felled units are matched to
// them by position.
void takeLosses(std::vector<Group>& groups, const std::vector<double>& felled) {
    for (std::size_t g = 0; g < groups.size(); ++g)
        groups[g].count -= felled[g];
}

std::vector<Amounts> lossesOf(const std::vector<Troops>& side, const std::vector<Group>& groups) {
    std::vector<Amounts> losses(side.size());
    for (const Group& group : groups) {
        // The kind is sure to be found, since the groups were made from these same maps. This
        // needs the side as it was before the battle.
        const auto lost = side[group.army].troops.at(group.row->TroopsID) - static_cast<Amount>(group.count);
        if (lost > 0) losses[group.army][group.row->TroopsID] = lost;
    }
    return losses;
}

}  // namespace

// Calls addition once for each property id; an id added here belongs in propertyIDs too, or sums
// prepared from that list would lack it.
Bonuses Bonuses::from(const std::function<double(int propertyID)>& addition) {
    Bonuses bonuses;
    bonuses.attack = addition(TroopAttack) + addition(TroopAttackBuff);
    bonuses.defence = addition(TroopAndTrapDefense) + addition(TroopDefenseBuff);
    bonuses.health = addition(TroopAndTrapHealth);
    bonuses.classAttack = {{TroopType::Infantry, addition(InfantryAttack)},
                           {TroopType::Ranged, addition(RangedAttack)},
                           {TroopType::Cavalry, addition(CavalryAttack)},
                           {TroopType::Siege, addition(SiegeAttack)},
                           {TroopType::Trap, addition(TrapAttack)}};
    bonuses.classDefence = {{TroopType::Infantry, addition(InfantryDefense)},
                            {TroopType::Ranged, addition(RangedDefense)},
                            {TroopType::Cavalry, addition(CavalryDefense)},
                            {TroopType::Siege, addition(SiegeDefense)},
                            {TroopType::Trap, addition(TrapDefense)}};
    return bonuses;
}

std::span<const int> Bonuses::propertyIDs() {
    // Static, so that the returned span still points at live data after the call.
    static constexpr std::array asked{
        TroopAttack,     TroopAttackBuff, TroopAndTrapDefense, TroopDefenseBuff, TroopAndTrapHealth,
        InfantryAttack,  RangedAttack,    CavalryAttack,       SiegeAttack,      TrapAttack,
        InfantryDefense, RangedDefense,   CavalryDefense,      SiegeDefense,     TrapDefense};
    return asked;
}

BattleOutcome fight(const TroopLT& troopLT, const std::vector<Troops>& attackers,
                    const std::vector<Troops>& defenders) {
    std::vector<Group> attacking = groupsOf(troopLT, attackers);
    std::vector<Group> defending = groupsOf(troopLT, defenders);
    const std::vector<double> attackersBlows = blowsOf(attacking, defending);
    const std::vector<double> defendersBlows = blowsOf(defending, attacking);
    BattleOutcome outcome;
    while (outcome.rounds < BattleRounds && soldiersOf(attacking) > 0 && soldiersOf(defending) > 0) {
        // Both volleys are reckoned before either side takes its losses. Otherwise the second side
        // would shoot with its numbers already thinned.
        const std::vector<double> felledDefenders = fire(attacking, defending, attackersBlows);
        const std::vector<double> felledAttackers = fire(defending, attacking, defendersBlows);
        takeLosses(defending, felledDefenders);
        takeLosses(attacking, felledAttackers);
        ++outcome.rounds;
    }
    // Attackers who meet no defenders win after 0 rounds; if both sides fall in the same round,
    // the attackers do not win.
    outcome.attackerWins = soldiersOf(defending) <= 0 && soldiersOf(attacking) > 0;
    outcome.attackerLosses = lossesOf(attackers, attacking);
    outcome.defenderLosses = lossesOf(defenders, defending);
    return outcome;
}

double loadOf(const TroopLT& troopLT, const Amounts& troops, double loadAddition) {
    return static_cast<double>(troopLT.total(troops, &TroopRow::Load)) * (1 + loadAddition);
}

double marchLimit(Amount castleMarchSize, double marchAmountAddition) {
    return static_cast<double>(castleMarchSize) * (1 + marchAmountAddition);
}

// Rounded down after the division: a load of 2500.9 holds 2 gold or 2500 of another resource.
Amount gatherableLoad(double load, int resourceID) {
    return floorToAmount(resourceID == objectCateID::GOLD ? load / 1000 : load);
}

// Each pass splits the remaining load evenly, and what a scarce kind cannot fill goes to the
// others in the next. With 10, 100 and 100 there and a load of 120, the first pass takes 10, 40
// and 40, the second 15 and 15 more, giving 10, 55 and 55.
Amounts plunder(const Amounts& available, Amount load) {
    Amounts taken;
    Amounts left;
    for (const auto& [kind, amount] : available)
        if (amount > 0) left[kind] = amount;
    while (load > 0 && !left.empty()) {
        // At least 1, since a load of 2 over three kinds would give shares of 0 and the loop would
        // never end.
        const Amount share = std::max<Amount>(1, load / static_cast<Amount>(left.size()));
        for (auto kind = left.begin(); kind != left.end() && load > 0;) {
            const Amount take = std::min({share, kind->second, load});
            taken[kind->first] += take;
            load -= take;
            kind->second -= take;
            // erase already returns the next entry, so only a kind that stays is stepped past.
            kind = kind->second == 0 ? left.erase(kind) : std::next(kind);
        }
    }
    return taken;
}

Amounts woundedWithin(const TroopLT& troopLT, const Amounts& losses, Amount hospitalRoom) {
    Amounts soldiers;
    Amount total = 0;
    for (const auto& [kind, lost] : losses) {
        const TroopRow* row = troopLT.find(kind);
        if (!row || row->Cate == TroopType::Trap || lost <= 0) continue;
        soldiers[kind] = lost;
        total += lost;
    }
    const Amount room = std::max<Amount>(0, hospitalRoom);
    if (total <= room) return soldiers;
    // Multiplies before dividing, as lost / total would be 0 in whole numbers. Losses of 5, 5 and
    // 5 with room for 10 give 3 each, so a place may stay free. The total is above room here and
    // so never 0.
    for (auto& [kind, lost] : soldiers)
        lost = lost * room / total;
    std::erase_if(soldiers, [](const auto& entry) { return entry.second == 0; });
    return soldiers;
}

// Kinds that only part holds are ignored, and a kind with nothing left is dropped instead of being
// kept at 0 or below.
Amounts minus(const Amounts& whole, const Amounts& part) {
    Amounts rest;
    for (const auto& [kind, count] : whole)
        if (const Amount left = count - valueOf(part, kind); left > 0) rest[kind] = left;
    return rest;
}

Amounts atStrength(const Amounts& troops, double progress) {
    Amounts left;
    const double strength = std::clamp(progress, 0.0, 1.0);
    // Rounding up keeps at least one unit of each kind while any strength is left: 3 units at 0.5
    // make 2. At 0 the result is empty.
    for (const auto& [kind, count] : troops)
        if (const auto now = static_cast<Amount>(std::ceil(static_cast<double>(count) * strength)); now > 0)
            left[kind] = now;
    return left;
}

}  // namespace lantern
