/*
 * Resolves the fight when armies reach a monster, a city or a held tile, and applies its results.
 * Each entry point turns armies into Fighters and passes them to one shared step that runs the
 * arithmetic, takes the losses and pays the rewards. A Battle then carries the outcome through
 * plunder or drops, reports, hero settlement and power, before the attackers go home. The order
 * matters: losses come before free load is measured, and spoils are filled before the report
 * copies them. Fighters point at army entries held by the caller, so those entries must stay in
 * place until the last step.
 */
#include "sandbox/march/Battles.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "app/config/general/GeneralLogic.h"
#include "app/config/troop/TroopLT.h"
#include "app/config/world/BattleTerms.h"
#include "app/config/world/MarchTerms.h"
#include "app/config/world/WorldMapLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "sandbox/Deeds.h"
#include "sandbox/HeroFate.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/march/Marches.h"
#include "sandbox/march/Reports.h"
#include "sandbox/player/Power.h"
#include "sandbox/player/Profile.h"
#include "sandbox/shop/Shops.h"
#include "sandbox/troop/Troops.h"
#include "sandbox/world/Tiles.h"

namespace lantern::sandbox::battles {
namespace {

using namespace PropertyAdditionID;

/// One army in a battle: a march's, a city's own defenders, or a monster's.
struct Fighter {
    /// 0 for a monster.
    int playerID = 0;
    // Null for a monster and for a city's own troops. This decides where losses land: in the
    // army's record, or in the city's idle and injured troops.
    armies::Entry* army = nullptr;
    // Empty for a monster, for a city's own troops and for a march that has no hero.
    std::optional<IdPair> hero;
    // Troops and bonuses as they entered the fight. Losses do not reduce it, so the report can
    // still work out the survivors from it.
    Troops force;
    // Does not overlap with the dead: a lost soldier is counted in one or the other. A monster has
    // no wounded.
    Amounts wounded;
    Amounts dead;
    // What the hero gained in this battle, kept for the report. Stays 0 without a hero or when no
    // enemy fell.
    Amount exp = 0;
};

// Both sides need at least one fighter, because the first of each stands for its side: a rally's
// leader, or a city's owner ahead of the guests.
struct Battle {
    std::vector<Fighter> attackers;
    std::vector<Fighter> defenders;
    bool attackerWins = false;
    WorldPoint place;
    /// The monster's kind, for a battle against one.
    int monsterID = 0;
    /// Taken by the attackers, or won from the monster.
    Amounts spoils;
};

// Limits what a raid can take. Gold can be gathered from a field but is absent here, so plunder
// leaves it in the city.
constexpr std::array Plunderable{objectCateID::FOOD, objectCateID::WOOD, objectCateID::STONE,
                                 objectCateID::ORE, objectCateID::SILVER};

// Adapts an optional hero to the list form that additions expect; no hero gives an empty list.
std::vector<IdPair> heroList(std::optional<IdPair> hero) {
    return hero ? std::vector{*hero} : std::vector<IdPair>{};
}

/// Every property summed in one pass over the sources, each to the same bit as when asked alone.
Bonuses bonusesOf(Player& player, std::optional<IdPair> hero) {
    // The sums come back in the order of the IDs asked for, so a property's position in this list
    // is also the position of its sum. An ID missing from the list would give an index past the
    // end, which at() turns into an exception.
    const std::span<const int> asked = Bonuses::propertyIDs();
    const std::vector<double> sums = additions::sums(player, asked, heroList(hero));
    return Bonuses::from([&](int propertyID) {
        return sums.at(static_cast<std::size_t>(std::ranges::find(asked, propertyID) - asked.begin()));
    });
}

// Only fit troops fight; wounded that the army already carries stay out. The Fighter keeps the
// entry's address, so a vector that holds the entry must not grow or be destroyed while the battle
// runs.
Fighter marching(World& world, armies::Entry& entry) {
    Player owner(world, static_cast<int>(entry.owner));
    const std::optional<IdPair> hero = armies::heroOf(entry.record);
    return {owner.id(), &entry, hero, {armies::fitTroops(entry.record), bonusesOf(owner, hero)}};
}

// Soldiers waiting for a cure and those being cured both take up room. With a size of 1000, 300
// injured and 200 curing, 500 more can be taken in.
Amount hospitalRoom(Player& player) {
    return city::marchSize(player, Build_Cate::Build_Hospital) - soldiersIn(troops::injured(player)) -
           soldiersIn(troops::curing(player));
}

// Lets losses be passed to a function that adds: 40 lost becomes -40.
Amounts negated(const Amounts& amounts) {
    Amounts negative;
    for (const auto& [kind, count] : amounts)
        negative[kind] = -count;
    return negative;
}

/// Counts the fallen: wounded where the hospital has room, dead beyond it.
void takeLosses(World& world, Fighter& fighter, const Amounts& losses) {
    // A monster has no hospital, so all its losses count as dead.
    if (fighter.playerID == 0) fighter.dead = losses;
    if (fighter.playerID == 0 || losses.empty()) return;
    Player owner(world, fighter.playerID);
    // With 120 lost and room for 80, 80 are wounded and the other 40 die.
    fighter.wounded = woundedWithin(world.tables().get<TroopLT>(), losses, hospitalRoom(owner));
    fighter.dead = minus(losses, fighter.wounded);
    if (fighter.army) {
        // An army in the field keeps its wounded with it, added to those it already had. The
        // change is made in the entry only; the entry points store it later, when they save the
        // army or move it on.
        Army& army = fighter.army->record;
        armies::setTroops(army, minus(armies::fitTroops(army), losses),
                          GeneralLogic::MergeCond(armies::woundedTroops(army), fighter.wounded));
        return;
    }
    // A city's own troops have no army record, so all losses leave the idle pool and the wounded
    // go straight to the injured.
    troops::addIdle(owner, negated(losses));
    troops::addInjured(owner, fighter.wounded);
}

/// Kind by kind, wounded and dead alike.
Amounts fallenOf(const std::vector<Fighter>& side) {
    Amounts fallen;
    for (const Fighter& fighter : side)
        for (const Amounts* losses : {&fighter.wounded, &fighter.dead})
            for (const auto& [kind, count] : *losses)
                fallen[kind] += count;
    return fallen;
}

/// Experience for every hero of a side, a point for each enemy that fell; kills for every player of it, told
/// kind by kind, as events score each tier apart.
void reward(World& world, std::vector<Fighter>& side, const Amounts& enemiesFell) {
    // Each player is credited with the whole side's total, not a share: if 300 enemies fall to a
    // rally of two, both get 300 kills.
    const Amount enemiesFallen = soldiersIn(enemiesFell);
    for (Fighter& fighter : side) {
        if (fighter.playerID == 0) continue;
        Player owner(world, fighter.playerID);
        auto& record = owner.state<WarRecord>();
        record.set_kills(record.kills() + enemiesFallen);
        record.set_battles(record.battles() + 1);
        tellDeeds(owner, TaskClass::KILL_ARMY, enemiesFell);
        // The battle and the kills are already counted by now, so a player without a hero still
        // gets both.
        if (!fighter.hero || enemiesFallen == 0) continue;
        // A hero that can't be found gains nothing, and the fighter's exp stays 0 for the report.
        if (SavedHero* hero = heroes::find(owner, *fighter.hero)) {
            fighter.exp = enemiesFallen;
            heroes::gainExperience(owner, *hero, enemiesFallen);
        }
    }
}

// Credits the owner of every attacking army with the kill, not just the leader who receives the
// drop.
void tellSlain(World& world, const Battle& battle) {
    for (const Fighter& fighter : battle.attackers) {
        if (fighter.playerID == 0) continue;
        Player hunter(world, fighter.playerID);
        tellDeed(hunter, {.kind = TaskClass::KILL_MONSTER, .subject = battle.monsterID, .amount = 1});
    }
}

void fight(World& world, Battle& battle) {
    // These lists follow the order of the battle's sides, because the outcome gives its losses by
    // the same index.
    std::vector<Troops> attackers;
    std::vector<Troops> defenders;
    for (const Fighter& fighter : battle.attackers)
        attackers.push_back(fighter.force);
    for (const Fighter& fighter : battle.defenders)
        defenders.push_back(fighter.force);
    const BattleOutcome outcome = lantern::fight(world.tables().get<TroopLT>(), attackers, defenders);
    battle.attackerWins = outcome.attackerWins;
    // Losses on both sides must be recorded before any reward, since rewards are counted from the
    // other side's wounded and dead.
    for (std::size_t index = 0; index < battle.attackers.size(); ++index)
        takeLosses(world, battle.attackers[index], outcome.attackerLosses[index]);
    for (std::size_t index = 0; index < battle.defenders.size(); ++index)
        takeLosses(world, battle.defenders[index], outcome.defenderLosses[index]);

    // Both sides are rewarded, whoever won.
    reward(world, battle.attackers, fallenOf(battle.defenders));
    reward(world, battle.defenders, fallenOf(battle.attackers));
    // The shared record counts the battle once, while reward counts it for every fighter with a
    // player.
    auto& tally = world.shared<WarRecord>();
    tally.set_battles(tally.battles() + 1);
    if (battle.attackerWins) {
        // Only the leader of a winning attack gets a victory. The attackers' first fighter comes
        // from a march, so it has a player behind it.
        auto& leader = Player(world, battle.attackers.front().playerID).state<WarRecord>();
        leader.set_victories(leader.victories() + 1);
    }
    if (battle.attackerWins && battle.monsterID != 0) tellSlain(world, battle);
}

// A monster has no profile or city, so its side carries the monster's kind as ID and the battle's
// tile as position. A player's side shows the home city's position, even when the fight was
// elsewhere.
tutorial::BattleSidePB sideOf(World& world, const Fighter& fighter, WorldPoint place, int monsterID) {
    tutorial::BattleSidePB side;
    *side.mutable_heroid() = toMessage(fighter.hero.value_or(IdPair{}));
    if (fighter.playerID == 0) {
        side.set_id(monsterID);
        *side.mutable_pos() = toPointPB(place);
        return side;
    }
    Player player(world, fighter.playerID);
    side.set_id(player.id());
    side.set_name(profile::name(player));
    side.set_cityname(city::name(player));
    *side.mutable_cityid() = toMessage(city::id(player));
    *side.mutable_pos() = city::point(player);
    side.set_power(goods::count(player, objectCateID::POWER));
    return side;
}

tutorial::BattleArmyPB armyOf(World& world, const Fighter& fighter, int monsterID) {
    tutorial::BattleArmyPB army;
    if (fighter.playerID == 0) {
        army.set_id(monsterID);
    } else {
        Player player(world, fighter.playerID);
        army.set_name(profile::name(player));
    }
    *army.mutable_heroid() = toMessage(fighter.hero.value_or(IdPair{}));
    if (fighter.hero && fighter.playerID != 0) {
        Player owner(world, fighter.playerID);
        // Read after the experience has been paid, so a level gained in this battle already shows.
        if (const SavedHero* hero = heroes::look(owner, *fighter.hero))
            army.set_lv(hero->data().baseproperty().lv());
    }
    army.set_exp(fighter.exp);
    // Survivors are the starting force less both kinds of loss: 100 sent, 15 wounded and 5 dead
    // leaves 80.
    const Amounts fallen = GeneralLogic::MergeCond(fighter.wounded, fighter.dead);
    *army.mutable_troops() = toPairs(minus(fighter.force.troops, fallen));
    *army.mutable_wounded() = toPairs(fighter.wounded);
    *army.mutable_death() = toPairs(fighter.dead);
    return army;
}

/// One report for every player who fought, naming only those who did.
void report(World& world, const Battle& battle) {
    // The common part is built once; each reader then gets a copy with only the result and the
    // side changed.
    tutorial::BattleResultPB result;
    result.set_isnpc(battle.monsterID != 0);
    *result.mutable_pos() = toPointPB(battle.place);
    *result.mutable_atkinfo() = sideOf(world, battle.attackers.front(), battle.place, battle.monsterID);
    *result.mutable_definfo() = sideOf(world, battle.defenders.front(), battle.place, battle.monsterID);
    *result.mutable_resourcelist() = toPairs(battle.spoils);
    for (const Fighter& fighter : battle.attackers)
        *result.add_atkarmylist() = armyOf(world, fighter, battle.monsterID);
    for (const Fighter& fighter : battle.defenders)
        *result.add_defarmylist() = armyOf(world, fighter, battle.monsterID);

    // Shared by both sides, so a player with several armies in the battle gets one mail.
    std::set<int> told;
    for (const auto& [side, attacked] : {std::pair{&battle.attackers, true}, {&battle.defenders, false}}) {
        for (const Fighter& fighter : *side) {
            if (fighter.playerID == 0 || !told.insert(fighter.playerID).second) continue;
            tutorial::Mail mail;
            *mail.mutable_battleresult() = result;
            // True for an attacker when the attack succeeds and for a defender when it fails.
            mail.mutable_battleresult()->set_win(attacked == battle.attackerWins);
            mail.mutable_battleresult()->set_armycate(attacked ? 0 : 1);
            Player reader(world, fighter.playerID);
            reports::send(reader, MessageType::MAIL_BATTLE_RESULT, std::move(mail));
        }
    }
}

/// The owners on a side, in its order: a rally's leader first, then each member once.
std::vector<int> ownersOf(const std::vector<Fighter>& side) {
    // A linear search keeps the order of first appearance. A sorted set would lose the leader's or
    // the city owner's place at the front, which settleHeroes relies on.
    std::vector<int> owners;
    for (const Fighter& fighter : side)
        if (std::ranges::find(owners, fighter.playerID) == owners.end()) owners.push_back(fighter.playerID);
    return owners;
}

/// Each beaten owner loses its own heroes, so a beaten rally's members are settled one by one. A beaten city
/// is settled once, for its owner.
void settleHeroes(World& world, const Battle& battle, bool loserDefended) {
    const auto& winners = battle.attackerWins ? battle.attackers : battle.defenders;
    const auto& losers = battle.attackerWins ? battle.defenders : battle.attackers;
    std::vector<IdPair> winnerHeroes;
    for (const Fighter& fighter : winners)
        if (fighter.hero) winnerHeroes.push_back(*fighter.hero);
    std::vector<int> owners = ownersOf(losers);
    // The city's own troops are the first defender, so this keeps the owner and drops the
    // reinforcing guests.
    if (loserDefended) owners.resize(1);
    for (const int owner : owners) {
        // Every call gets all the winning heroes, but only the heroes of the one loser being
        // settled. A beaten monster passes through as loser 0 with no heroes.
        HeroBattle heroes;
        heroes.place = battle.place;
        heroes.loserDefended = loserDefended;
        heroes.winnerID = winners.front().playerID;
        heroes.loserID = owner;
        heroes.winnerHeroes = winnerHeroes;
        for (const Fighter& fighter : losers)
            if (fighter.hero && fighter.playerID == owner) heroes.loserHeroes.push_back(*fighter.hero);
        world.service<HeroFate>().apply(world, heroes);
    }
}

/// A player who loses to a lord, attacking or defending, finds the goblin's revenge shop open.
void openRevengeShop(World& world, const Battle& battle) {
    const auto& winners = battle.attackerWins ? battle.attackers : battle.defenders;
    const auto& losers = battle.attackerWins ? battle.defenders : battle.attackers;
    // Only the winning side's first fighter is tested, so a lord who merely joins a rally or
    // reinforces a city does not open the shop.
    if (!isLord(winners.front().playerID)) return;
    // A set, so a loser with several armies gets the shop once. Beaten guests and rally members
    // are included; monsters and lords are not.
    std::set<int> avenging;
    for (const Fighter& fighter : losers)
        if (fighter.playerID != 0 && !isLord(fighter.playerID)) avenging.insert(fighter.playerID);
    for (const int playerID : avenging) {
        Player loser(world, playerID);
        shops::openRevenge(loser, objectCateID::PVPLOST_SHOP_ITEM);
    }
}

// Runs after losses and hero settlement, so that power is refreshed from what each player has
// left.
void refreshPower(World& world, const Battle& battle) {
    for (const auto* side : {&battle.attackers, &battle.defenders})
        for (const Fighter& fighter : *side)
            if (fighter.playerID != 0) {
                Player player(world, fighter.playerID);
                power::refresh(player);
            }
}

/// What the survivors can still carry, on top of what they carry.
Amount freeLoad(World& world, const armies::Entry& entry) {
    // Only fit troops are counted, so losses must already be in the record.
    Player owner(world, static_cast<int>(entry.owner));
    const double load = loadOf(world.tables().get<TroopLT>(), armies::fitTroops(entry.record),
                               additions::sum(owner, TroopLoad, heroList(armies::heroOf(entry.record))));
    Amount carried = 0;
    for (const auto& [kind, amount] : armies::carried(entry.record))
        carried += amount;
    // Losses can leave an army with more goods than it can now carry. A load of 500 with 800
    // aboard gives 0, not -300.
    return std::max<Amount>(0, floorToAmount(load) - carried);
}

// Adds to the goods already aboard instead of replacing them.
void load(armies::Entry& entry, const Amounts& gains) {
    *entry.record.mutable_info()->mutable_resourcedata() =
        toPairs(GeneralLogic::MergeCond(armies::carried(entry.record), gains));
}

void plunder(World& world, Battle& battle, Player& defender) {
    for (Fighter& fighter : battle.attackers) {
        // The stock is counted again for each army because the one before has already taken its
        // share: of 1000 wood, if the first takes 600, the second finds 400. The leader of a rally
        // therefore chooses first.
        Amounts available;
        for (const int resourceID : Plunderable)
            available[resourceID] = goods::count(defender, resourceID);
        const Amounts taken = lantern::plunder(available, freeLoad(world, *fighter.army));
        goods::take(defender, taken, Err_Not_Enough);
        load(*fighter.army, taken);
        Player raider(world, fighter.playerID);
        tellDeeds(raider, TaskClass::GRAB_RES, taken);
        // Summed over all armies, as the report shows one total for the side.
        battle.spoils = GeneralLogic::MergeCond(battle.spoils, taken);
    }
}

void sendHome(World& world, std::vector<Fighter>& side, WorldPoint from) {
    for (Fighter& fighter : side)
        if (fighter.army) armies::turnHome(world, *fighter.army, from);
}

}  // namespace

void onMonster(World& world, std::vector<armies::Entry>& attackers, WorldPoint point, int blockID,
               double progress) {
    const MonsterRow* monster = findRow(world.tables().get<WorldMapLT>().Monster(), blockID);
    // Without a row there are no troops to fight, so every army goes back without a battle or
    // report.
    if (!monster) {
        for (armies::Entry& attacker : attackers)
            armies::turnHome(world, attacker, point);
        return;
    }
    Battle battle;
    battle.place = point;
    battle.monsterID = blockID;
    for (armies::Entry& attacker : attackers)
        battle.attackers.push_back(marching(world, attacker));
    // Fights with no player, army, hero or bonuses, at the strength left from earlier attacks.
    battle.defenders.push_back({0, nullptr, std::nullopt, {atStrength(monster->Troop, progress), {}}});
    const Amount before = soldiersIn(battle.defenders.front().force.troops);
    fight(world, battle);

    // The kind's full strength, not what was left on arrival, as the tile stores a share of the
    // whole. At least 1, so that an empty troop list can't cause a division by zero.
    const Amount full = std::max<Amount>(1, soldiersIn(monster->Troop));
    const Amount left = before - soldiersIn(battle.defenders.front().dead);
    // If 1000 is full strength, 600 stood here and 150 fell, 450 remain and the tile stores 0.45.
    // A win stores exactly 0.
    tiles::weakenMonster(world, point, blockID,
                         battle.attackerWins ? 0.0 : static_cast<double>(left) / static_cast<double>(full));
    if (battle.attackerWins) {
        Player owner(world, static_cast<int>(attackers.front().owner));
        battle.spoils = goods::roll(owner, monster->Reward);
        load(attackers.front(), battle.spoils);
    }
    report(world, battle);
    settleHeroes(world, battle, false);
    refreshPower(world, battle);
    sendHome(world, battle.attackers, point);
}

void onCity(World& world, std::vector<armies::Entry>& attackers, int defenderID) {
    Player defender(world, defenderID);
    // Comes before the city's troops, bonuses and goods are read, so the fight and the plunder
    // work from its current state.
    marches::bringUpToDate(world, defender);
    const WorldPoint home = worldPoint(city::point(defender));
    Battle battle;
    battle.place = home;
    // The errand is tested too, so a rally whose leader marches alone still gets its bonus.
    const bool isRally = attackers.size() > 1 || attackers.front().record.errand() == ERRAND_RALLY;
    for (armies::Entry& entry : attackers) {
        Fighter fighter = marching(world, entry);
        if (isRally) {
            Player owner(world, fighter.playerID);
            // Each member adds its own rally bonus, not the leader's.
            fighter.force.bonuses.attack += additions::sum(owner, RallyAttack, heroList(fighter.hero));
        }
        battle.attackers.push_back(std::move(fighter));
    }

    // Must be the first defender: the report names the side after it, and hero settlement takes it
    // for the owner of a beaten city.
    Fighter city{
        defenderID, nullptr, std::nullopt, {troops::idle(defender), bonusesOf(defender, std::nullopt)}};
    city.force.bonuses.defence += city::buildingLevel(defender, Build_Cate::Build_Wall) * WallDefencePerLevel;
    battle.defenders.push_back(std::move(city));
    // A local copy that the guest Fighters point into, so it must not change until the guests are
    // saved below.
    std::vector<armies::Entry> guests = world.ledger<Army>().at(placeOf(home));
    // Comes from the host's additions, so every guest gets the same bonus on top of its own.
    const double embassy = additions::sum(defender, EmbassyDefense);
    for (armies::Entry& guest : guests) {
        // Armies can share the tile for other reasons; only those reinforcing this player defend.
        if (guest.record.phase() != PHASE_REINFORCING || guest.record.target_player() != defenderID) continue;
        Fighter fighter = marching(world, guest);
        fighter.force.bonuses.defence += embassy;
        battle.defenders.push_back(std::move(fighter));
    }

    fight(world, battle);
    if (battle.attackerWins) {
        plunder(world, battle, defender);
        city::burn(defender, BurnSeconds);
    }
    // Attackers are recorded as enemies whether they won or lost.
    for (const Fighter& fighter : battle.attackers)
        reports::addEnemy(defender, fighter.playerID);
    report(world, battle);
    // Only a lost city settles once for its owner. If the attack fails, the losers are the
    // attackers, who are settled one by one.
    settleHeroes(world, battle, battle.attackerWins);
    openRevengeShop(world, battle);
    refreshPower(world, battle);
    // Guests stay in the city, so their losses are saved here. The city's own troops were already
    // updated when losses were taken.
    for (Fighter& fighter : battle.defenders)
        if (fighter.army) armies::save(world, *fighter.army);
    sendHome(world, battle.attackers, home);
}

void onHeldTile(World& world, armies::Entry& attacker, armies::Entry& holder, WorldPoint point) {
    Battle battle;
    battle.place = point;
    battle.attackers.push_back(marching(world, attacker));
    // The holder fights with its own bonuses alone; wall and embassy play no part outside a city.
    battle.defenders.push_back(marching(world, holder));
    fight(world, battle);
    Player defender(world, static_cast<int>(holder.owner));
    reports::addEnemy(defender, static_cast<int>(attacker.owner));
    report(world, battle);
    settleHeroes(world, battle, false);
    openRevengeShop(world, battle);
    refreshPower(world, battle);
    // A holder that won but has no fit troops left gives up the tile as well. The attacker goes
    // home either way and does not take its place.
    if (battle.attackerWins || armies::fitTroops(holder.record).empty())
        armies::leaveTile(world, holder);
    else
        armies::save(world, holder);
    sendHome(world, battle.attackers, point);
}

}  // namespace lantern::sandbox::battles
