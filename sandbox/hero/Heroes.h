#pragma once

#include <span>
#include <vector>

#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"
#include "sandbox/Player.h"
#include "sandbox/hero/HeroRoster.pb.h"

namespace tutorial {
class StoreItemPB;
}

/// A player's heroes, as other families see them. Through `goods`, a hero type enlists one, `HERO_EXP` goes
/// to every hero that is alive and free, and `HERO_LV` counts as the highest level among them.
namespace lantern::sandbox::heroes {

/// Null unless the player has it.
SavedHero* find(Player& player, IdPair id);
/// The same, to look at only: the roster is not saved again for it.
const SavedHero* look(Player& player, IdPair id);
std::vector<IdPair> at(Player& player, City_Position post);
int highestLevel(Player& player);
/// What a hero adds to each of `propertyIDs`, written into the same place of `sums`: the skills of its
/// post's tree, and what it wears.
void addition(Player& player, const SavedHero& hero, std::span<const int> propertyIDs,
              std::span<double> sums);
/// The hero as the store house carries it.
tutorial::StoreItemPB record(const SavedHero& hero);

/// A civilian of level 1. The client is told.
SavedHero& enlist(Player& player, int heroType);
/// Raises its level as far as the experience reaches, with the points and skills that brings. The client is
/// told.
void gainExperience(Player& player, SavedHero& hero, Amount exp);
/// Lists at level 0 every skill whose requirements the hero has come to meet.
void unlockSkills(const Player& player, SavedHero& hero);
/// Tells the client of a change.
void announce(Player& player, const SavedHero& hero);

HeroState state(const SavedHero& hero);
/// Refuses a hero that is not idle.
void requireIdle(const SavedHero& hero);
/// Refuses unless the player has it.
SavedHero& get(Player& player, IdPair id);

/// The points that a hero has earned on its way to a level, spent or not.
int earnedPoints(const Player& player, int level);
/// Raises a skill by one level, for one point, once its requirements hold. Refuses otherwise.
void raiseSkill(Player& player, SavedHero& hero, int skillID);
/// Forgets every skill and gives back the points of the hero's level.
void resetSkills(const Player& player, SavedHero& hero);
/// All the experience the hero has gathered since level 1.
Amount totalExperience(const Player& player, const SavedHero& hero);
/// Sets level and experience from a total, and the points of that level, with no skills.
void restart(const Player& player, SavedHero& hero, Amount totalExp);

}  // namespace lantern::sandbox::heroes
