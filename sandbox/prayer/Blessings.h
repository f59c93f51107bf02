#pragma once

#include <cstdint>
#include <vector>

#include "base/Numbers.h"
#include "base/Random.h"
#include "protocol/proto/BlessingGiftsPB.pb.h"
#include "sandbox/Player.h"

/// Gifts that a player shares with everyone: a number of shares of gold or chip coins, of which each player
/// may take one while they last. Everyone who is here hears of a new one. A gift goes once its time is over,
/// and only the newest are kept, so that a kingdom that runs for months keeps a short list.
namespace lantern::sandbox::blessings {

/// How many shares a gift has.
inline constexpr int SharesOfAGift = 10;
/// How long a gift may be claimed, and who took its shares seen: a few days, in which a player who comes
/// back daily sees the gifts that came while away.
inline constexpr std::int64_t GiftLifetime = 3 * 24 * 3600;
/// The most gifts kept: as many as the game ever asks for.
inline constexpr int MostGiftsKept = 50;

/// Shares out `amount` of `rewardID`, at least one to each share.
void share(Player& sharer, int rewardID, Amount amount);
/// The same, with the shares drawn from `chance`.
void share(Player& sharer, int rewardID, Amount amount, Random& chance);
/// Gives the player a share and returns the gift with every share taken; a drained gift answers with its
/// code and what was taken of it, one past its time with the code alone. Refuses a gift that never was, or
/// one the player has had a share of.
tutorial::BlessingGiftsPB claim(Player& player, std::int64_t uniqueID);
/// The gifts whose time lasts, drained or not, newest first.
std::vector<const tutorial::BlessingGiftsPB*> listed(World& world);
/// Those of them that still have shares to take.
std::vector<std::int64_t> undrained(World& world);

}  // namespace lantern::sandbox::blessings
