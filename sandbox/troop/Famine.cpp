/*
 * Turns the time that has passed into deaths by hunger, from three times kept in Garrison: when
 * the hunger began, when it was last checked and when to look again. catchUp settles the food
 * first, then either ends the hunger and books a wake for the moment the food runs out, or kills
 * hour by hour. Each death lowers the idle counts through troops::addIdle, so the starving test is
 * asked afresh after every hour. The deaths of one call are gathered into a single mail.
 */
#include "sandbox/troop/Famine.h"

#include <algorithm>
#include <cmath>

#include "app/config/troop/TroopLT.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "sandbox/Courier.h"
#include "sandbox/World.h"
#include "sandbox/city/Harvest.h"
#include "sandbox/shop/Shops.h"
#include "sandbox/troop/Garrison.pb.h"
#include "sandbox/troop/Troops.h"

namespace lantern::sandbox::famine {
namespace {

constexpr Amount HourOfHunger = macros::ONE_HOUR_SEC;
constexpr Amount ShareThatDies = 10;
/// What the troops eat is dear to reckon, and a fed city is weighed again only this often.
constexpr Amount FedCheckSeconds = 60;

bool isStarving(Player& player) {
    return harvest::count(player, objectCateID::FOOD) == 0 && harvest::foodPerHour(player) < 0;
}

/// Wakes the player's city at that moment, once, whether or not the player is here.
void lookAgainAt(Player& player, std::int64_t at) {
    // The booked moment is remembered, so repeated calls with the same result ask the world for
    // one wake.
    Garrison& garrison = player.state<Garrison>();
    if (garrison.hunger_due() == at) return;
    garrison.set_hunger_due(at);
    player.world().wake(player.id(), at);
}

/// A tenth of every idle kind that eats, and at least one of each.
Amounts starvedOnce(Player& player) {
    const TroopLT& kinds = player.lookup<TroopLT>();
    Amounts dead;
    for (const auto& [kind, count] : troops::idle(player)) {
        const TroopRow* row = kinds.find(kind);
        if (!row || row->Upkeep <= 0 || count <= 0) continue;
        // The division rounds down: 25 troops lose 2, while 9 would lose 0 and so lose 1 instead.
        // Without that floor a small kind would eat on for good.
        dead[kind] = std::max<Amount>(1, count / ShareThatDies);
    }
    return dead;
}

void tellOfDeaths(Player& player, const Amounts& dead) {
    const Courier& courier = player.world().service<Courier>();
    if (courier.mail) {
        tutorial::Mail mail;
        mail.set_messagetype(static_cast<int>(MessageType::MAIL_TROOP_DEATH));
        *mail.mutable_deathtroop()->mutable_troop() = toPairs(dead);
        courier.sendMail(player, std::move(mail));
    }
    shops::openRevenge(player, objectCateID::TROOP_DEATH_SHOP_ITEM);
}

}  // namespace

void catchUp(Player& player) {
    // The lords' turns are summarised over an absence, and they keep their troops fed.
    if (isLord(player.id())) return;
    Garrison& garrison = player.state<Garrison>();
    const bool isRecent = player.now() < garrison.hunger_checked_at() + FedCheckSeconds;
    const bool isDue = garrison.has_hunger_due() && player.now() >= garrison.hunger_due();
    // A hunger under way or a wake that has come due skips the saving, since deaths depend on the
    // exact hour.
    if (!garrison.has_hungry_since() && isRecent && !isDue) return;
    garrison.set_hunger_checked_at(player.now());
    harvest::settle(player, player.now());
    const Amount food = harvest::count(player, objectCateID::FOOD);
    const double perHour = harvest::foodPerHour(player);
    if (food > 0 || perHour >= 0) {
        garrison.clear_hungry_since();
        // With 50 food and a balance of -200 an hour, the store lasts a quarter of an hour. The
        // seconds are rounded up, so that the wake does not come while a little food is left.
        if (perHour < 0)
            lookAgainAt(player, player.now() + static_cast<std::int64_t>(std::ceil(static_cast<double>(food) /
                                                                                   -perHour * HourOfHunger)));
        return;
    }
    if (!garrison.has_hungry_since()) garrison.set_hungry_since(player.now());

    Amounts dead;
    // Each pass pays for one whole hour and moves the start on by it. After two and a half hours
    // two rounds die, and the odd half hour still counts towards the third.
    while (player.now() >= garrison.hungry_since() + HourOfHunger && isStarving(player)) {
        const Amounts starved = starvedOnce(player);
        if (starved.empty()) break;
        Amounts losses;
        for (const auto& [kind, count] : starved) {
            losses[kind] = -count;
            dead[kind] += count;
        }
        troops::addIdle(player, losses);
        garrison.set_hungry_since(garrison.hungry_since() + HourOfHunger);
    }
    if (!dead.empty()) tellOfDeaths(player, dead);
    // Clearing the start when the rest can be fed gives a later hunger a full hour before its
    // first deaths.
    if (isStarving(player))
        lookAgainAt(player, garrison.hungry_since() + HourOfHunger);
    else
        garrison.clear_hungry_since();
}

}  // namespace lantern::sandbox::famine
