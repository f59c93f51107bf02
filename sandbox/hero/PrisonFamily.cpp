#include <algorithm>

#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/City.h"
#include "sandbox/HeroFate.h"
#include "sandbox/Sandbox.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/Captivity.h"
#include "sandbox/hero/Heroes.h"

namespace lantern::sandbox {
namespace {

using Request = tutorial::PrisonRequestPB;

/// The heroes of an established start that a neighbour has killed and holds.
constexpr int KilledHero = 10002;
constexpr int HeldHero = 10001;

void requireOwnCity(const Player& player, const Request& request) {
    require(!request.has_cityid() || idPair(request.cityid()) == city::id(player), Err_Bad_Request);
}

Request release(Player& player, const Request& request) {
    requireOwnCity(player, request);
    captivity::release(player, request.index());
    return request;
}

Request execute(Player& player, const Request& request) {
    requireOwnCity(player, request);
    captivity::execute(player, request.index());
    return request;
}

/// A beaten city loses its first Commander; a beaten march, its own heroes.
void settle(World& world, const HeroBattle& battle) {
    Player winner(world, battle.winnerID);
    Player loser(world, battle.loserID);
    std::vector<IdPair> atStake = battle.loserHeroes;
    if (battle.loserDefended) {
        atStake.clear();
        if (const std::optional<IdPair> defender = captivity::cityDefender(loser))
            atStake.push_back(*defender);
    }
    captivity::settleBattle(winner, loser, atStake);
}

/// Another account with heroes, the oldest first, to stand for a lord of the kingdom in an established start.
std::optional<Player> neighbourOf(Player& player) {
    for (const int playerID : player.world().playerIDs()) {
        Player other(player.world(), playerID);
        if (playerID != player.id() && other.state<HeroRoster>().heroes_size() > 0) return other;
    }
    return std::nullopt;
}

/// An established city holds two of a neighbour's heroes, one of them past its wait; of its own heroes that
/// neighbour has killed Torgun and holds Sylva.
void furnishPrisoners(Player& player, Start start) {
    if (start != Start::Established) return;
    std::optional<Player> neighbour = neighbourOf(player);
    if (!neighbour) return;

    std::vector<IdPair> theirs;
    for (const SavedHero& hero : neighbour->state<HeroRoster>().heroes())
        theirs.push_back(idPair(hero.data().object()));
    theirs.resize(std::min<std::size_t>(theirs.size(), 2));
    captivity::settleBattle(player, *neighbour, theirs);
    auto& held = *player.state<Prison>().mutable_captives();
    if (!held.empty()) held.begin()->set_executable_at(player.now());

    for (SavedHero& hero : *player.state<HeroRoster>().mutable_heroes()) {
        const int type = hero.data().object().objectid();
        if (type == KilledHero) captivity::kill(player, idPair(hero.data().object()), *neighbour);
        if (type == HeldHero) captivity::settleBattle(*neighbour, player, {idPair(hero.data().object())});
    }
}

}  // namespace

void addPrisonFamily(Sandbox& sandbox) {
    World& world = sandbox.world();
    city::hooks(world).describe.push_back([](Player& player, tutorial::CityDataPB& record) {
        *record.mutable_prisondata() = captivity::record(player);
    });
    additions::addSource(world, [](Player& player, int propertyID, const std::vector<IdPair>&) {
        return captivity::executionBonus(player, propertyID);
    });
    sandbox.onTimePassed(captivity::catchUp);
    world.service<HeroFate>().settle = settle;
    // After the heroes and what they wear.
    sandbox.onNewPlayer(Stage::Last, furnishPrisoners);
    sandbox.on(CTS_RELEASE_HERO, STC_RELEASE_HERO_BACK, release);
    sandbox.on(CTS_EXECUTED_HERO, STC_EXECUTED_HERO_BACK, execute);
}

}  // namespace lantern::sandbox
