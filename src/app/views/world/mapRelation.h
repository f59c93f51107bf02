#pragma once

#include <string>

namespace lantern {

/// How the player stands to whoever holds something on the world map.
enum class Relation { own, allied, other };

bool isOwn(int playerID);
/// Allied only through an alliance whose id is known and not 0; a player whose record has not arrived is
/// another.
Relation relationTo(int playerID);
/// The object's picture without its ending, which also names its layout and frames on the map.
std::string iconOf(int objectID);

}  // namespace lantern
