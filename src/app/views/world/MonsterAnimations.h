#pragma once

#include <string_view>

namespace lantern {

class Sprite;

/// The frame animations of the monsters on the world map, from the monster animation table. They are kept in
/// the picture cache by name, "ID" + "animation" and "ID" + "animation_attack", for the rest of the run.
///
/// A monster without a row for a state, or whose frames are missing, keeps what it shows.
namespace MonsterAnimations {

enum class Status { idle, attack };

void load(std::string_view monsterID, Status status);
/// Mirrors the sprite, as `flipped` says, only for the attack; the idle keeps the facing last set.
void play(Sprite& sprite, std::string_view monsterID, Status status, bool flipped = false);

}  // namespace MonsterAnimations
}  // namespace lantern
