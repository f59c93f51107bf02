#pragma once

#include <cstdint>
#include <vector>

#include "base/Numbers.h"
#include "base/Random.h"
#include "protocol/proto/BlessingGiftsPB.pb.h"
#include "sandbox/Player.h"

/// Gifts that a player shares with everyone: a number of shares of gold or chip coins, of which each player
/// may take one while they last. Everyone who is here hears of a new one.
namespace lantern::sandbox::blessings {

/// How many shares a gift has.
inline constexpr int SharesOfAGift = 10;

/// Shares out `amount` of `rewardID`, at least one to each share.
void share(Player& sharer, int rewardID, Amount amount);
/// The same, with the shares drawn from `chance`.
void share(Player& sharer, int rewardID, Amount amount, Random& chance);
/// Gives the player a share and returns the gift with every share taken; a drained gift answers with its
/// code and what was taken of it. Refuses a gift that does not exist, or one the player has had a share of.
tutorial::BlessingGiftsPB claim(Player& player, std::int64_t uniqueID);
/// The gifts that still have shares to take, newest first.
std::vector<std::int64_t> undrained(World& world);

}  // namespace lantern::sandbox::blessings
