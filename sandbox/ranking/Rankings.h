#pragma once

#include "app/constant/WholeDefine.h"
#include "sandbox/Player.h"
#include "sandbox/ranking/Ladder.h"

namespace tutorial {
class Mail;
class NotityPlayerPB;
}  // namespace tutorial

/// The twelve standing rankings, six of players and six of alliances. Those of players are built from the
/// saved state once, when first asked, and from then on each player's scores are put on them as they change:
/// whenever the player is brought up to the clock, and after each battle the player's reports tell of. Those
/// of alliances are added up from their members whenever one is read.
namespace lantern::sandbox::ranking {

bool isStandingList(RankingListType type);
bool isPlayerList(RankingListType type);

/// The ladder of a standing list, up to date.
const Ladder& ladder(World& world, RankingListType type);
/// Puts the player's scores on the ladders.
void note(Player& player);

/// Counts a battle report that a player receives.
void countBattle(Player& reader, const tutorial::Mail& report);
/// Fills in the twelve statistics of the player's public record.
void describeBattles(Player& player, tutorial::NotityPlayerPB& record);

}  // namespace lantern::sandbox::ranking
