#pragma once

#include <optional>
#include <vector>

#include "protocol/IdPair.h"
#include "protocol/proto/PrisonPB.pb.h"
#include "sandbox/Player.h"
#include "sandbox/hero/Prison.pb.h"

/// Heroes taken in battle. The captor's prison holds them for a while, and the captor may free one sooner, or
/// execute it once its wait is over. Both players are told of every change: the captor by a prison push, the
/// owner by the hero's record.
namespace lantern::sandbox::captivity {

/// How a battle ends for heroes: the loser's heroes at stake, in order, are captured while the winner's
/// prison has room and they are not above its highest level. Returns those it took.
std::vector<IdPair> settleBattle(Player& winner, Player& loser, const std::vector<IdPair>& heroesAtStake);
/// What a beaten city loses: its first Commander who is at home.
std::optional<IdPair> cityDefender(Player& defender);

// These refuse a prisoner that is not there.

void release(Player& captor, int index);
/// Needs the castle's level and the end of the wait. The hero dies, and the executor's altar gives its bonus.
void execute(Player& captor, int index);

/// Frees those whose time is up, and the captor's own heroes whose captor no longer holds them.
void catchUp(Player& player);

/// What an established player has been through in the kingdom's wars: a hero of each of two lords in its
/// prison, the first one's wait already over; its own hero 10002 executed by a lord, and 10001 in a lord's
/// prison. A kingdom without lords leaves it all out.
void recallPastWars(Player& player);

/// Tells the captor's client of its prison, as after a change of its times, after the records of the
/// prisoners' owners.
void announce(Player& captor);
/// Sends the captor the records of its prisoners' owners, so that their names can be shown.
void showOwners(Player& captor);
/// What the client shows: the live times.
tutorial::PrisonDataPB record(Player& captor);
/// What the last execution adds to a property while its bonus lasts.
double executionBonus(Player& player, int propertyID);

}  // namespace lantern::sandbox::captivity
