/*
 * Connects captivity to the sandbox: requests to release or execute a prisoner, the outcome of
 * hero battles, the prison part of a city's description and the bonus from executions. The rules
 * themselves are left to the captivity functions; this code checks the request and picks the
 * heroes at stake.
 */
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/City.h"
#include "sandbox/HeroFate.h"
#include "sandbox/Sandbox.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/Captivity.h"

namespace lantern::sandbox {
namespace {

using Request = tutorial::PrisonRequestPB;

// A request may leave the city out, which stands for the player's own. Naming another city is
// refused.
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
        // For a defended city the heroes listed in the battle are ignored. If captivity names no
        // defender, the list stays empty and nobody is at stake.
        atStake.clear();
        if (const std::optional<IdPair> defender = captivity::cityDefender(loser))
            atStake.push_back(*defender);
    }
    captivity::settleBattle(winner, loser, atStake);
}

}  // namespace

void addPrisonFamily(Sandbox& sandbox) {
    World& world = sandbox.world();
    city::hooks(world).describe.push_back([](Player& player, tutorial::CityDataPB& record) {
        // Only for the player's own requests, such as the start: others' cities are described by the dozen.
        if (player.world().actor() == player.id()) captivity::showOwners(player);
        *record.mutable_prisondata() = captivity::record(player);
    });
    // The hero ids go unused: the bonus belongs to the player and is the same whichever heroes are
    // asked about.
    additions::addSource(world, [](Player& player, std::span<const int> propertyIDs,
                                   const std::vector<IdPair>&, std::span<double> shares) {
        for (std::size_t index = 0; index < propertyIDs.size(); ++index)
            shares[index] = captivity::executionBonus(player, propertyIDs[index]);
    });
    sandbox.onTimePassed(captivity::catchUp);
    sandbox.onNewPlayer(Stage::Last, [](Player& player, Start start) {
        // Only an established player has a past to recall; others start without it.
        if (start == Start::Established) captivity::recallPastWars(player);
    });
    world.service<HeroFate>().settle = settle;
    sandbox.on(CTS_RELEASE_HERO, STC_RELEASE_HERO_BACK, release);
    sandbox.on(CTS_EXECUTED_HERO, STC_EXECUTED_HERO_BACK, execute);
}

}  // namespace lantern::sandbox
