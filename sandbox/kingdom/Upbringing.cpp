#include "sandbox/kingdom/Upbringing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/config/troop/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "base/Random.h"
#include "protocol/IdPair.h"
#include "sandbox/city/Buildings.h"
#include "sandbox/city/City.h"
#include "sandbox/city/CityState.pb.h"
#include "sandbox/equipment/Armoury.pb.h"
#include "sandbox/hero/HeroRoster.pb.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Power.h"
#include "sandbox/troop/Troops.h"

namespace lantern::sandbox::kingdom {
namespace {

using namespace Build_Cate;

enum Temper { Builder, Warlord, Gatherer, Guardian };

/// A castle can be raised no further than this, and the mightiest lords are still building theirs.
constexpr int HighestCastle = 24;

/// The town that a lord builds around its castle, in the order that it built it: each part so many levels
/// behind the castle. A part that would stand below level 1 has not been built yet.
struct Part {
    int buildID;
    int count;
    int behind;
};

constexpr Part town[] = {
    {Build_Wall, 1, 0},         {Build_Watchtower, 1, 1},   {Build_Storehouse, 1, 0}, {Build_Institute, 1, 1},
    {Build_Farm, 6, 1},         {Build_Loggingfield, 6, 1}, {Build_Barrack, 4, 1},    {Build_Hospital, 3, 1},
    {Build_Quarry, 6, 2},       {Build_Villa, 4, 3},        {Build_Ore, 4, 2},        {Build_Smithy, 1, 2},
    {Build_Market, 1, 2},       {Build_Embassy, 1, 3},      {Build_Prison, 1, 3},     {Build_WarHalls, 1, 6},
    {Build_HeroExpAltar, 1, 7}, {Build_Altar, 1, 11},
};

/// The parts that a lord of each temper keeps level with its castle.
bool isFavoured(int temper, int buildID) {
    switch (temper) {
        case Builder: return true;
        case Warlord:
            return buildID == Build_Barrack || buildID == Build_Hospital || buildID == Build_WarHalls;
        case Gatherer:
            return buildID == Build_Farm || buildID == Build_Loggingfield || buildID == Build_Quarry ||
                   buildID == Build_Ore || buildID == Build_Storehouse;
        default: return buildID == Build_Wall || buildID == Build_Watchtower || buildID == Build_Embassy;
    }
}

/// Soldiers for each level of the castle squared, and how a temper changes that.
constexpr double SoldiersPerLevel = 28;
constexpr std::array<double, 4> soldiersByTemper{0.7, 1.6, 0.8, 1.0};
/// What the lord keeps in its stores for each level of the castle squared, and how a temper changes that.
constexpr std::array<std::pair<int, double>, 5> storesPerLevel{{{objectCateID::FOOD, 9'000},
                                                                {objectCateID::WOOD, 11'000},
                                                                {objectCateID::STONE, 10'000},
                                                                {objectCateID::ORE, 5'000},
                                                                {objectCateID::SILVER, 1'600}}};
constexpr std::array<double, 4> storesByTemper{1.2, 0.6, 2.0, 1.0};
/// The share of its soldiers that a guardian, and any other lord, keeps as traps.
constexpr double GuardiansTraps = 0.3;
constexpr double OthersTraps = 0.08;
/// At most this share of the soldiers is still wounded from the last battles.
constexpr double MostWounded = 0.06;

Random luckOf(std::uint64_t seed, int lordID) {
    return Random(seed * 1'000'039 + static_cast<std::uint64_t>(lordID) * 7'937);
}

int castleFor(Random& luck, const Standing& standing) {
    const double draw = luck.fraction();
    // A new city is one of the tail; the others spread over the middle, the mightiest far above it.
    if (standing.tier == 0) return 2 + static_cast<int>(8 * draw);
    const double might = (standing.tier - 1 + draw) / 3;
    int castle = 10 + static_cast<int>(14 * std::pow(might, 1.5));
    castle += static_cast<int>(3 * standing.renown * luck.fraction());
    if (standing.leads) ++castle;
    return std::min(castle, HighestCastle);
}

/// The buildings of a type in the city, in the order they were built.
std::vector<IdPair> builtOfType(Player& lord, int buildID) {
    std::vector<IdPair> built;
    for (const Building& building : lord.read<CityState>().buildings())
        if (building.build_id() == buildID) built.push_back(buildings::idOf(building));
    return built;
}

void raisePart(Player& lord, const Upbringing& upbringing, const Part& part, Random& luck) {
    const std::vector<IdPair> built = builtOfType(lord, part.buildID);
    const int behind = isFavoured(upbringing.temper, part.buildID) ? 0 : part.behind;
    for (int index = 0; index < part.count; ++index) {
        const int level =
            std::min(upbringing.castle - behind - static_cast<int>(luck.between(0, 1)), upbringing.castle);
        const bool stands = static_cast<std::size_t>(index) < built.size();
        if (level >= 1 && stands) buildings::get(lord, built[static_cast<std::size_t>(index)]).set_lv(level);
        if (level >= 1 && !stands)
            buildings::add(lord, part.buildID, buildings::firstFreePlot(lord, part.buildID), level);
        if (level < 1 && stands) buildings::remove(lord, built[static_cast<std::size_t>(index)]);
    }
}

void raiseTown(Player& lord, const Upbringing& upbringing, Random& luck) {
    buildings::get(lord, builtOfType(lord, Build_Castle).at(0)).set_lv(upbringing.castle);
    for (const Part& part : town)
        raisePart(lord, upbringing, part, luck);
}

/// Of the kinds that the lord may train, the older tiers in greater numbers, each class by the lord's liking.
Amounts garrisonOf(Player& lord, const Upbringing& upbringing, Random& luck) {
    const double soldiers = SoldiersPerLevel * upbringing.castle * upbringing.castle * upbringing.fortune *
                            soldiersByTemper[static_cast<std::size_t>(upbringing.temper)];
    const double traps = soldiers * (upbringing.temper == Guardian ? GuardiansTraps : OthersTraps);
    std::map<int, double> weights;
    double troopWeight = 0;
    double trapWeight = 0;
    for (const int kind : lord.lookup<TroopLT>().TroopIDList()) {
        if (!troops::isUnlocked(lord, kind)) continue;
        const double tier = kind / 1000 % 10 + 1;
        const double weight = (0.5 + luck.fraction()) / tier;
        weights[kind] = weight;
        (isTrap(kind) ? trapWeight : troopWeight) += weight;
    }
    Amounts garrison;
    for (const auto& [kind, weight] : weights) {
        const double share = isTrap(kind) ? traps * weight / trapWeight : soldiers * weight / troopWeight;
        garrison[kind] = static_cast<Amount>(share);
    }
    return garrison;
}

Amounts negated(const Amounts& amounts) {
    Amounts negative;
    for (const auto& [kind, count] : amounts)
        negative[kind] = -count;
    return negative;
}

void musterTroops(Player& lord, const Upbringing& upbringing, Random& luck) {
    troops::addIdle(lord, negated(troops::idle(lord)));
    troops::addInjured(lord, negated(troops::injured(lord)));
    const Amounts garrison = garrisonOf(lord, upbringing, luck);
    troops::addIdle(lord, garrison);
    const double woundedShare = MostWounded * luck.fraction();
    Amount room = city::marchSize(lord, Build_Hospital);
    Amounts wounded;
    for (const auto& [kind, count] : garrison) {
        const Amount hurt = std::min(room, static_cast<Amount>(static_cast<double>(count) * woundedShare));
        if (isTrap(kind) || hurt <= 0) continue;
        wounded[kind] = hurt;
        room -= hurt;
    }
    troops::addIdle(lord, negated(wounded));
    troops::addInjured(lord, wounded);
}

void fillStores(Player& lord, const Upbringing& upbringing, Random& luck) {
    const double levels = static_cast<double>(upbringing.castle * upbringing.castle);
    const double thrift = storesByTemper[static_cast<std::size_t>(upbringing.temper)];
    for (const auto& [resource, perLevel] : storesPerLevel) {
        const double amount = perLevel * levels * thrift * upbringing.fortune * (0.7 + 0.6 * luck.fraction());
        goods::set(lord, resource, static_cast<Amount>(amount));
    }
}

/// Heroes about as far as their castle, a warlord's further; none is made younger than its start made it.
void trainHeroes(Player& lord, const Upbringing& upbringing, Random& luck) {
    const HeroLT& table = lord.lookup<HeroLT>();
    const int topLevel = table.HeroExpList().rbegin()->first;
    for (SavedHero& hero : *lord.state<HeroRoster>().mutable_heroes()) {
        const int bonus = upbringing.temper == Warlord ? 4 : 0;
        const int aimed = upbringing.castle + bonus + static_cast<int>(luck.between(-3, 3));
        const int level = std::clamp(aimed, 1, topLevel);
        const Amount missing = table.GetHeroExpByLv(level) - heroes::totalExperience(lord, hero);
        if (missing > 0) heroes::gainExperience(lord, hero, missing);
    }
}

/// The commanders of the table that the lord's castle did not bring: every castle brings the same one.
std::vector<int> commandersOfItsOwn(Player& lord) {
    const HeroLT& table = lord.lookup<HeroLT>();
    const auto& roster = lord.read<HeroRoster>().heroes();
    std::vector<int> kinds;
    for (const Hero_Cate category :
         {Hero_Cate::Attack_Cate, Hero_Cate::Production_Cate, Hero_Cate::Defense_Cate}) {
        for (const int kind : table.GetHeros(category).value_or(std::vector<int>{})) {
            const bool held = std::ranges::any_of(
                roster, [kind](const SavedHero& hero) { return hero.data().object().objectid() == kind; });
            if (table.GetHeroPost(kind) == City_Position::Commander && !held) kinds.push_back(kind);
        }
    }
    std::ranges::sort(kinds);
    return kinds;
}

/// A lord's commander is a kind of its own, so that a hero it leads, loses or shows never bears the name
/// and face of the player's own commander. What the commander wears goes with it.
void chooseCommander(Player& lord, Random& luck) {
    const std::vector<int> kinds = commandersOfItsOwn(lord);
    if (kinds.empty()) return;
    const int kind =
        kinds[static_cast<std::size_t>(luck.between(0, static_cast<std::int64_t>(kinds.size()) - 1))];
    for (SavedHero& hero : *lord.state<HeroRoster>().mutable_heroes()) {
        if (City_Position{hero.post()} != City_Position::Commander) continue;
        const IdPair was = idPair(hero.data().object());
        hero.mutable_data()->mutable_object()->set_objectid(kind);
        for (tutorial::EquipPB& card : *lord.state<Armoury>().mutable_cards())
            for (tutorial::BelongPB& use : *card.mutable_belonglist())
                if (idPair(use.owner()) == was) *use.mutable_owner() = hero.data().object();
        return;
    }
}

}  // namespace

double renownOf(std::uint64_t seed, int charter) {
    Random chance(seed * 1'000'081 + static_cast<std::uint64_t>(charter) * 104'723);
    const double draw = chance.fraction();
    return draw * draw;
}

Upbringing upbringingOf(std::uint64_t seed, int lordID, int temper, const Standing& standing) {
    Random luck = luckOf(seed, lordID);
    Upbringing upbringing;
    upbringing.castle = castleFor(luck, standing);
    upbringing.temper = std::clamp(temper, 0, static_cast<int>(soldiersByTemper.size()) - 1);
    upbringing.fortune = 0.5 + luck.fraction();
    upbringing.chance = static_cast<std::uint64_t>(luck.between(0, std::numeric_limits<std::int64_t>::max()));
    return upbringing;
}

void bringUp(Player& lord, const Upbringing& upbringing) {
    Random luck(upbringing.chance);
    raiseTown(lord, upbringing, luck);
    musterTroops(lord, upbringing, luck);
    fillStores(lord, upbringing, luck);
    trainHeroes(lord, upbringing, luck);
    // Drawn last, so that the rest of the lord's upbringing comes out as it did before.
    chooseCommander(lord, luck);
    power::refresh(lord);
}

}  // namespace lantern::sandbox::kingdom
