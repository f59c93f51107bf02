/*
 * Checks the battle arithmetic against results worked out beforehand: losses and rounds of whole
 * battles, then spoils, wounded, loads and march limits, and finally how bonuses are gathered from
 * properties. The battles and several of the other figures read troop values from the shipped
 * tables, so a change to those tables can shift the expected numbers without any change to the
 * code.
 */
#include <set>
#include <span>

#include "app/config/troop/TroopLT.h"
#include "app/config/world/BattleTerms.h"
#include "app/constant/PropertyAdditionID.h"
#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

// Bonuses are fractions on top of the base value: 0.5 means half as much again. This helper and
// the two after it set one field and leave the others at their defaults.
Bonuses attacking(double attack) {
    Bonuses bonuses;
    bonuses.attack = attack;
    return bonuses;
}

// A value of 1 doubles the health.
Bonuses healthy(double health) {
    Bonuses bonuses;
    bonuses.health = health;
    return bonuses;
}

Bonuses walled(double defence) {
    Bonuses bonuses;
    bonuses.defence = defence;
    return bonuses;
}

// One battle with its expected result. A side is a list of groups, each with its own troops and
// bonuses, and the losses hold one entry per group in the same order.
struct WorkedBattle {
    const char* name;
    std::vector<Troops> attackers;
    std::vector<Troops> defenders;
    // Numbers of units lost by troop id, not the numbers left standing.
    std::vector<Amounts> attackerLosses;
    std::vector<Amounts> defenderLosses;
    bool attackerWins;
    // Zero when there was nobody to fight.
    int rounds;
};

// Infantry 80000 strikes infantry for 12 × 12 / (12 + 14) = 5.54 a unit, so a hundred fell four of 120 hit
// points in the first round; cavalry 80002 has the edge over infantry (1.1) and overruns it.
TEST_F(ShippedTables, BattlesGoAsTheirWorkedExamples) {
    // In the first row a hundred units deal 100 × 5.54 = 554 damage, and 554 / 120 = 4.6 fells
    // four. The attacker wins in the rows where no defender is left; where both sides still stand
    // after round 8, the defence holds.
    const std::vector<WorkedBattle> battles{
        {"equal infantry: the defence holds",
         {{{{80000, 100}}, {}}},
         {{{{80000, 100}}, {}}},
         {{{80000, 28}}},
         {{{80000, 28}}},
         false,
         8},
        {"cavalry overruns infantry",
         {{{{80002, 1000}}, {}}},
         {{{{80000, 100}}, {}}},
         {{{80002, 5}}},
         {{{80000, 100}}},
         true,
         2},
        {"a hero's +50 % attack",
         {{{{80000, 100}}, attacking(0.5)}},
         {{{{80000, 100}}, {}}},
         {{{80000, 23}}},
         {{{80000, 56}}},
         false,
         8},
        {"defenders of double health",
         {{{{80000, 100}}, {}}},
         {{{{80000, 100}}, healthy(1)}},
         {{{80000, 32}}},
         {{{80000, 12}}},
         false,
         8},
        {"siege breaks traps",
         {{{{80003, 100}}, {}}},
         {{{{86000, 50}}, {}}},
         {{{80003, 7}}},
         {{{86000, 50}}},
         true,
         3},
        {"two kinds against a city and its walled traps",
         {{{{80000, 500}, {80001, 500}}, {}}},
         {{{{80000, 300}}, {}}, {{{86001, 100}}, walled(0.2)}},
         {{{80000, 43}, {80001, 73}}},
         {{{80000, 300}}, {{86001, 100}}},
         true,
         8},
        {"an empty city falls at once", {{{{80000, 10}}, {}}}, {{{}, {}}}, {{}}, {{}}, true, 0},
    };
    for (const WorkedBattle& battle : battles) {
        // fight takes the groups as they are, so the city's troops and its walled traps keep
        // separate bonuses and separate losses.
        const BattleOutcome outcome = fight(tables.get<TroopLT>(), battle.attackers, battle.defenders);
        EXPECT_EQ(outcome.attackerLosses, battle.attackerLosses) << battle.name;
        EXPECT_EQ(outcome.defenderLosses, battle.defenderLosses) << battle.name;
        EXPECT_EQ(outcome.attackerWins, battle.attackerWins) << battle.name;
        EXPECT_EQ(outcome.rounds, battle.rounds) << battle.name;
    }
}

// Covers the rules around a battle: how spoils are shared out, how many wounded are taken in, and
// how loads and limits are rounded.
TEST_F(ShippedTables, TheSpoilsAndTheWoundedStayWithinTheLoadAndTheRoom) {
    struct Plunder {
        // Stock by resource id, followed by the load the marchers can carry and what they should
        // bring home.
        Amounts available;
        Amount load;
        Amounts taken;
    };
    // The load is shared evenly, and what a scarce resource cannot fill passes to the other: 600
    // is 300 + 300, but with 100 of 357 in stock it becomes 100 + 500. When stock runs out the
    // load stays partly empty, and a resource of which nothing is taken has no entry.
    for (const auto& [available, load, taken] : std::vector<Plunder>{
             {{{357, 1000}, {358, 1000}}, 600, {{357, 300}, {358, 300}}},
             {{{357, 100}, {358, 1000}}, 600, {{357, 100}, {358, 500}}},
             {{{357, 100}, {358, 50}}, 600, {{357, 100}, {358, 50}}},
             {{{357, 0}, {358, 7}}, 600, {{358, 7}}},
             {{{357, 1000}}, 0, {}},
         })
        EXPECT_EQ(plunder(available, load), taken);

    const TroopLT& troops = tables.get<TroopLT>();
    EXPECT_EQ(woundedWithin(troops, {{80000, 30}, {80001, 10}}, 100), (Amounts{{80000, 30}, {80001, 10}}));
    // 40 wounded for 20 places are cut in proportion: 30 × 20 / 40 = 15 and 10 × 20 / 40 = 5.
    EXPECT_EQ(woundedWithin(troops, {{80000, 30}, {80001, 10}}, 20), (Amounts{{80000, 15}, {80001, 5}}));
    // Traps such as 86000 are never among the wounded, even with room to spare.
    EXPECT_EQ(woundedWithin(troops, {{80000, 30}, {86000, 10}}, 100), (Amounts{{80000, 30}}));
    // A negative room counts as none.
    EXPECT_EQ(woundedWithin(troops, {{80000, 30}}, -5), Amounts{});

    // A quarter of 50 is 12.5, which becomes 13 for each kind. At strength 0 the result is empty
    // and holds no zero entries.
    EXPECT_EQ(atStrength({{80000, 50}, {80001, 50}}, 0.25), (Amounts{{80000, 13}, {80001, 13}}));
    EXPECT_EQ(atStrength({{80000, 50}}, 0), Amounts{});
    // Fractions of a unit are dropped. A unit of 342 takes far more load than one of 357, so the
    // same load holds just two.
    EXPECT_EQ(gatherableLoad(2500.9, 357), 2500);
    EXPECT_EQ(gatherableLoad(2500.9, 342), 2);
    // A unit of 80000 carries 7 and one of 80001 carries 6, so 760 in all, raised by half to 1140.
    EXPECT_DOUBLE_EQ(loadOf(troops, {{80000, 100}, {80001, 10}}, 0.5), (7 * 100 + 6 * 10) * 1.5);
    EXPECT_DOUBLE_EQ(marchLimit(5000, 0.1), 5500);
}

TEST_F(ShippedTables, BonusesComeFromTheirProperties) {
    // from asks the given function for the value of each property it needs. Properties with the
    // same effect are added up, so the attack is 0.1 + 0.2, while class bonuses stay apart under
    // their troop type.
    const Bonuses bonuses = Bonuses::from([](int propertyID) {
        return propertyID == PropertyAdditionID::TroopAttack       ? 0.1
               : propertyID == PropertyAdditionID::TroopAttackBuff ? 0.2
               : propertyID == PropertyAdditionID::CavalryAttack   ? 0.05
               : propertyID == PropertyAdditionID::TrapDefense     ? 0.3
                                                                   : 0.0;
    });
    EXPECT_DOUBLE_EQ(bonuses.attack, 0.3);
    EXPECT_DOUBLE_EQ(bonuses.classAttack.at(TroopType::Cavalry), 0.05);
    EXPECT_DOUBLE_EQ(bonuses.classDefence.at(TroopType::Trap), 0.3);
    EXPECT_DOUBLE_EQ(bonuses.health, 0);

    // What is summed beforehand must be what is asked.
    std::set<int> asked;
    // The bonuses are thrown away here; the call serves to record which ids from asks for.
    Bonuses::from([&](int propertyID) {
        asked.insert(propertyID);
        return 0.0;
    });
    const std::span<const int> listed = Bonuses::propertyIDs();
    EXPECT_EQ(asked, std::set<int>(listed.begin(), listed.end()));
    // The sets would hide an id listed twice. Equal sizes show that propertyIDs() has no
    // duplicates, which would be summed twice.
    EXPECT_EQ(asked.size(), listed.size());
}

}  // namespace
}  // namespace lantern
