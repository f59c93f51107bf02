#pragma once

#include <functional>
#include <string>

#include "sandbox/Player.h"

namespace tutorial {
class NotityCityListPB;
class NotityPlayerPB;
}  // namespace tutorial

/// What everyone may know of a player.
namespace lantern::sandbox::profile {

std::string name(Player& player);
/// Whether a player or a city may bear the name: sound UTF-8 with nothing hidden, trimmed, short enough,
/// and free of filtered words.
bool isFitName(const Player& player, const std::string& name);

/// A family fills in its part of the player's record (alliance, battles), or adds the player's cities.
void onDescribe(World& world, std::function<void(Player&, tutorial::NotityPlayerPB&)> describe);
void onListCities(World& world, std::function<void(Player&, tutorial::NotityCityListPB&)> list);

/// The player's public record, as others see it.
tutorial::NotityPlayerPB recordOf(Player& player);
/// Sends `viewer` the records of `subject` and of its cities.
void show(Player& viewer, Player& subject);

}  // namespace lantern::sandbox::profile
